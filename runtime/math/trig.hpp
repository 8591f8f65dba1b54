// SPDX-License-Identifier: MIT
// The trigonometric and hyperbolic functions' kernels. Results are carried
// as double-double (hi + lo) where an error of one rounding would cost the
// last bit; every product and sum below is as written (no contraction), and
// exact where a comment says so by Sterbenz's lemma or by the operands' bits.
#pragma once
#include "math.hpp"
#include "trigtab.hpp"

// Payne-Hanek: x less n pi/2 as hi + lo, for any finite |x| >= pi/4; n mod 4.
extern "C" int __console_rem_pio2(double x, double *hi, double *lo);

namespace __console::math::trig {

// sin's and cos's path, inlined whole at -Os too: its calls cost more
// than the work.
#define TRIG_HOT [[gnu::always_inline]] inline

// A value rounded to double, where the compiler keeps doubles wider than
// they are (m68k's 68881: __FLT_EVAL_METHOD__ 2), through memory: the
// exact sums and products below need each operation rounded once.
#if __FLT_EVAL_METHOD__ == 2
TRIG_HOT double rd(double x)
{
	volatile double v = x;
	return v;
}
#else
TRIG_HOT double rd(double x) { return x; }
#endif

struct dd {
	double hi, lo;
};

// a + b exactly (Knuth).
TRIG_HOT dd two_sum(double a, double b)
{
	double s = rd(a + b), bb = rd(s - a);
	return {s, rd(rd(a - rd(s - bb)) + rd(b - bb))};
}

// a + b exactly, for |a| >= |b| (Dekker).
TRIG_HOT dd fast_sum(double a, double b)
{
	double s = rd(a + b);
	return {s, rd(b - rd(s - a))};
}

// a * b exactly, for |a|, |b| < 2^995 (Dekker's split: no fma needed).
inline dd two_prod(double a, double b)
{
	constexpr double c = 0x1p27 + 1;
	double p = rd(a * b), ta = rd(c * a), tb = rd(c * b);
	double ah = rd(ta - rd(ta - a)), al = rd(a - ah), bh = rd(tb - rd(tb - b)), bl = rd(b - bh);
	return {p, rd(rd(rd(rd(ah * bh - p) + rd(ah * bl)) + rd(al * bh)) + rd(al * bl))};
}

inline dd add(dd a, dd b)
{
	dd s = two_sum(a.hi, b.hi);
	return fast_sum(s.hi, s.lo + a.lo + b.lo);
}

inline dd mul(dd a, dd b)
{
	dd p = two_prod(a.hi, b.hi);
	return fast_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / b to about 2^-104: the quotient, and the remainder's.
inline dd div(dd a, dd b)
{
	double q = rd(a.hi / b.hi);
	dd p = two_prod(q, b.hi);
	double r = ((a.hi - p.hi) - p.lo) + a.lo - q * b.lo;
	return fast_sum(q, r / b.hi);
}

// sqrt(a) for normal a > 0: Newton's iteration on 1/sqrt from the exponent
// halved, then one correction in double-double (error about 2^-100).
inline dd sqrt(dd a)
{
	double y = dbl(0x5fe6eb50c7b537a9 - (bits(a.hi) >> 1));
	for (int i = 0; i < 4; ++i)
		y = y * (1.5 - 0.5 * a.hi * y * y);
	double s = rd(a.hi * y);
	dd p = two_prod(s, s);
	return fast_sum(s, (((a.hi - p.hi) - p.lo) + a.lo) * (0.5 * y));
}

inline double scale(double x, int k) { return x * dbl(static_cast<u64>(k + 1023) << 52); }

// sin(y + ylo) - y for |y| <= pi/4, |ylo| <= ulp(y): y^3 P(y^2), P
// minimax of degree 5 (tests/math/gen/trigpoly.py; error 2^-58 of sin y),
// and ylo cos y to first order; ylo taken where withlo.
template <bool withlo = true> TRIG_HOT double sin_tail(double y, double ylo)
{
	double z = y * y, w = z * z, v = z * y;
	double r = 0x1.111111110f881p-7 + z * (-0x1.a01a019c126bfp-13 + z * 0x1.71de3578752d0p-19) +
		z * w * (-0x1.ae5e66d585d95p-26 + z * 0x1.5d932f7839ebep-33);
	double t = v * (-0x1.5555555555549p-3 + z * r);
	return withlo ? t + ylo * (1 - 0.5 * z) : t;
}

// cos y - 1 + y^2/2 = y^4 Q(y^2) for |y| <= pi/4, z = y^2: Q minimax of
// degree 5 (trigpoly.py; error 2^-64).
TRIG_HOT double cos_tail(double z)
{
	double w = z * z;
	return w * (0x1.555555555554cp-5 + z * (-0x1.6c16c16c15184p-10 + z * 0x1.a01a019cb26fbp-16) +
		w * z * (-0x1.27e4f80a76eadp-22 + z * (0x1.1ee9ec4819edap-29 + z * -0x1.8faecf6703f53p-37)));
}

// sin(y + ylo), the tail summed after y.
template <bool withlo = true> TRIG_HOT double sin_k(double y, double ylo)
{
	return y + sin_tail<withlo>(y, ylo);
}

// cos(y + ylo), with 1 - y^2/2's rounding carried.
template <bool withlo = true> TRIG_HOT double cos_k(double y, double ylo)
{
	double z = rd(y * y), hz = 0.5 * z, w = rd(1 - hz);
	return w + (((1 - w) - hz) + (withlo ? cos_tail(z) - y * ylo : cos_tail(z)));
}

// x less n pi/2 as hi + lo with |hi| <= pi/4, and n mod 4.
struct reduction {
	double hi, lo;
	int n;
};

// x's reduction, for finite |x| >= pi/4. Below 2^20, Cody-Waite with pi/2
// in three parts (n times the first two exact; error about 2^-100), unless
// the result is under 2^-12: the second part's sum is exact for one above.
TRIG_HOT reduction reduce(double x)
{
	if ((bits(x) & ~(u64(1) << 63)) < 0x4130000000000000) {
		double n = rd(x * invpio2 + 0x1.8p52) - 0x1.8p52;
		double a = rd(x - n * pio2_1);
		dd r = fast_sum(a, -(n * pio2_2));
		double c = rd(r.lo - n * pio2_3), hi = rd(r.hi + c);
		if ((bits(hi) & ~(u64(1) << 63)) > 0x3f30000000000000)
			return {hi, (r.hi - hi) + c, static_cast<int>(n) & 3};
	}
	double hi, lo;
	int n = __console_rem_pio2(x, &hi, &lo);
	return {hi, lo, n};
}

// sin(y + ylo) and cos(y + ylo) as double-doubles, for tan: the tails
// summed apart from the leading terms, y^2 exact in cos.
inline dd sin_dd(double y, double ylo) { return fast_sum(y, sin_tail(y, ylo)); }

inline dd cos_dd(double y, double ylo)
{
	dd z = two_prod(y, y);
	double hz = 0.5 * z.hi, w = rd(1 - hz);
	return fast_sum(w, ((1 - w) - hz) - 0.5 * z.lo + (cos_tail(z.hi) - y * ylo));
}

// tan(y + ylo), or -1/tan where odd: sine over cosine in double-double.
inline double tan_k(double y, double ylo, bool odd)
{
	dd s = sin_dd(y, ylo), c = cos_dd(y, ylo);
	dd q = odd ? div(c, s) : div(s, c);
	return odd ? -q.hi : q.hi;
}

// atan(u) for u = hi + lo in [0, 1]: atan(j/16) from the table plus
// atan(t), t = (u - j/16) / (1 + u j/16) in double-double, |t| <= 1/32,
// by Taylor to t^11 (error under 2^-63).
inline dd atan_k(dd u)
{
	int j = static_cast<int>(u.hi * 16 + 0.5);
	double c = j * (1.0 / 16);
	dd num = fast_sum(rd(u.hi - c), u.lo); // u.hi - c exact
	dd p = two_prod(c, u.hi);
	dd den = fast_sum(1, p.hi);
	den = fast_sum(den.hi, den.lo + p.lo + c * u.lo);
	dd t = div(num, den);
	double z = t.hi * t.hi;
	double tail = t.hi * z * (-1.0 / 3 + z * (1.0 / 5 + z * (-1.0 / 7 + z * (1.0 / 9 + z * (-1.0 / 11)))));
	dd s = two_sum(__console_atan_table[j][0], t.hi);
	return fast_sum(s.hi, s.lo + __console_atan_table[j][1] + t.lo + tail);
}

// hi + lo less a, for a no larger than hi.
inline dd sub_from(double hi, double lo, dd a)
{
	dd s = two_sum(hi, -a.hi);
	return fast_sum(s.hi, s.lo + (lo - a.lo));
}

// atan(y / x) for y, x >= 0 within 2^60 of 1, as hi + lo: through the
// smaller ratio, and pi/2 less it.
inline dd atan_q(dd y, dd x)
{
	if (y.hi <= x.hi)
		return atan_k(div(y, x));
	return sub_from(pio2_hi, pio2_lo, atan_k(div(x, y)));
}

// sqrt(1 - x^2) for x in [0, 1], as hi + lo: 1 - x exact from 1/2.
inline dd cosine_of(double x)
{
	if (x < 0.5) {
		dd p = two_prod(x, x);
		dd d = two_sum(1, -p.hi);
		return sqrt(fast_sum(d.hi, d.lo - p.lo));
	}
	if (x == 1)
		return {0, 0};
	return sqrt(mul({1 - x, 0}, two_sum(1, x)));
}

// The functions themselves, for double, float and (where it is double)
// long double: floats through the double kernels, rounded once.

constexpr u64 abs_mask = ~(u64(1) << 63);

// A tiny x's own value, with the underflow that glibc raises for it: out
// of the way, so that the callers need no stack frame.
template <class T> [[gnu::noinline, gnu::cold]] T tiny(T x)
{
	if (x != 0 && (x < 0 ? -x : x) < (sizeof(T) == 4 ? 0x1p-126f : 0x1p-1022))
		force(x * x);
	return x;
}

// sin(x) in the quadrant n of x's reduction hi + lo.
TRIG_HOT double sin_n(int n, double hi, double lo)
{
	double v = n & 1 ? cos_k(hi, lo) : sin_k(hi, lo);
	return n & 2 ? -v : v;
}

// sin, cos and tan of NaN (itself) or an infinity (a domain error).
template <class T> inline T beyond(T x) { return x != x ? x + x : domain<T>(); }

constexpr u64 pio4_bits = 0x3fe921fb54442d18, inf_bits = 0x7ff0000000000000;

// Below pi/4, no reduction; below 2^-26 (2^-12 for float), x itself; below
// 2^-27, a cosine of 1.
template <class T> TRIG_HOT T sin(T x)
{
	u64 a = bits(static_cast<double>(x)) & abs_mask;
	if (a <= pio4_bits)
		return a < (sizeof(T) == 4 ? 0x3f30000000000000 : 0x3e50000000000000) ? tiny(x) :
			static_cast<T>(sin_k<false>(x, 0));
	if (a >= inf_bits)
		return beyond(x);
	reduction v = reduce(x);
	return static_cast<T>(sin_n(v.n, v.hi, v.lo));
}

template <class T> TRIG_HOT T cos(T x)
{
	u64 a = bits(static_cast<double>(x)) & abs_mask;
	if (a <= pio4_bits)
		return a < (sizeof(T) == 4 ? 0x3f30000000000000 : 0x3e40000000000000) ? 1 :
			static_cast<T>(cos_k<false>(x, 0));
	if (a >= inf_bits)
		return beyond(x);
	reduction v = reduce(x);
	return static_cast<T>(sin_n(v.n + 1, v.hi, v.lo));
}

template <class T> inline void sincos(T x, T *s, T *c)
{
	u64 a = bits(static_cast<double>(x)) & abs_mask;
	reduction v = {static_cast<double>(x), 0, 0};
	if (a < (sizeof(T) == 4 ? 0x3f30000000000000 : 0x3e40000000000000)) {
		*s = tiny(x);
		*c = 1;
		return;
	}
	if (a >= inf_bits) {
		*s = *c = beyond(x);
		return;
	}
	if (a > pio4_bits)
		v = reduce(x);
	*s = static_cast<T>(sin_n(v.n, v.hi, v.lo));
	*c = static_cast<T>(sin_n(v.n + 1, v.hi, v.lo));
}

template <class T> inline T tan(T x)
{
	u64 a = bits(static_cast<double>(x)) & abs_mask;
	reduction v = {static_cast<double>(x), 0, 0};
	if (a < (sizeof(T) == 4 ? 0x3f30000000000000 : 0x3e40000000000000))
		return tiny(x);
	if (a >= inf_bits)
		return beyond(x);
	if (a > pio4_bits)
		v = reduce(x);
	return static_cast<T>(tan_k(v.hi, v.lo, v.n & 1));
}

template <class T> inline T asin(T x)
{
	double d = x, a = d < 0 ? -d : d;
	if (!(a <= 1))
		return x != x ? x + x : domain<T>();
	if (a < (sizeof(T) == 4 ? 0x1p-12 : 0x1p-26))
		return tiny(x);
	double r = atan_q({a, 0}, cosine_of(a)).hi;
	return static_cast<T>(d < 0 ? -r : r);
}

template <class T> inline T acos(T x)
{
	double d = x, a = d < 0 ? -d : d;
	if (!(a <= 1))
		return x != x ? x + x : domain<T>();
	dd r = atan_q(cosine_of(a), {a, 0});
	return static_cast<T>(d < 0 ? sub_from(pi_hi, pi_lo, r).hi : r.hi);
}

template <class T> inline T atan(T x)
{
	double d = x, a = d < 0 ? -d : d, r;
	if (x != x)
		return x + x;
	if (a < (sizeof(T) == 4 ? 0x1p-12 : 0x1p-27))
		return tiny(x);
	if (a > 0x1p60)
		r = force(pio2_hi + pio2_lo);
	else if (a <= 1)
		r = atan_k({a, 0}).hi;
	else
		r = sub_from(pio2_hi, pio2_lo, atan_k(div({1, 0}, {a, 0}))).hi;
	return static_cast<T>(d < 0 ? -r : r);
}

template <class T> inline T atan2(T y, T x)
{
	if (x != x || y != y)
		return x + y;
	double dy = y, dx = x, ay = dy < 0 ? -dy : dy, ax = dx < 0 ? -dx : dx, r;
	bool left = __builtin_signbit(dx);
	constexpr double inf = __builtin_inf();
	if (ay == 0)
		r = left ? pi_hi : 0;
	else if (ax == inf)
		r = ay == inf ? (left ? 3 * (pi_hi / 4) : pi_hi / 4) : (left ? pi_hi : 0);
	else if (ay == inf || ax == 0)
		r = pio2_hi;
	else {
		int ey = static_cast<int>(bits(ay) >> 52), ex = static_cast<int>(bits(ax) >> 52);
		if (ey - ex > 60)
			r = force(pio2_hi + pio2_lo);
		else if (ex - ey > 60 && left)
			r = force(pi_hi + pi_lo);
		else if (ex - ey > 60) {
			// Under 2^-60: the quotient itself; ERANGE, as glibc's, for a zero.
			T q = force(static_cast<T>(y / x)); // rounded to T where kept wider
			if (q == 0)
				set_errno(erange);
			return q;
		} else {
			double big = ay > ax ? ay : ax;
			double s = big > 0x1p500 ? 0x1p-600 : big < 0x1p-500 ? 0x1p600 : 1;
			dd q = atan_q({ay * s, 0}, {ax * s, 0});
			r = left ? sub_from(pi_hi, pi_lo, q).hi : q.hi;
		}
	}
	return static_cast<T>(__builtin_signbit(dy) ? -r : r);
}

}

#undef TRIG_HOT
