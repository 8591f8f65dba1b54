// SPDX-License-Identifier: MIT
// The exponentials', logarithms' and powers' kernels, in double; the float
// functions run them on their argument and round once.
#pragma once
#include "math.hpp"
#include "exptab.hpp"

namespace __console::math {

constexpr u64 sign_bit = 1ull << 63;
constexpr u64 inf_bits = 0x7ffull << 52;
constexpr u64 one_bits = 0x3ffull << 52;
// Added and taken away again, it leaves x rounded to an integer in its low bits.
constexpr double shift = 0x1.8p52;

struct dd {
	double hi, lo;
};

// The kernels are always inlined, even at -Os: their results are pairs and
// their callers' hot paths.

// a b exactly, as hi + lo: the fused multiply-add's, or Dekker's product.
[[gnu::always_inline]] inline dd mul(double a, double b)
{
	double p = a * b;
#ifdef __FP_FAST_FMA
	return {p, __builtin_fma(a, b, -p)};
#else
	constexpr double c = 0x1p27 + 1;
	double ac = a * c, bc = b * c;
	double ah = ac - (ac - a), al = a - ah;
	double bh = bc - (bc - b), bl = b - bh;
	return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

// a + b exactly, as hi + lo, where |a| >= |b| or a = 0 (Dekker's sum).
[[gnu::always_inline]] inline dd add(double a, double b)
{
	double s = a + b;
	return {s, a - s + b};
}

// 2^(k/128) e^r, k in ki's low bits, as s + s q: s = 2^(k/128) from the
// table, its exponent moved by adjust (which may carry the sign), and e^r - 1
// by Taylor to r^5, under 2^-60 relative for |r| < 2^-8.4.
[[gnu::always_inline]] inline double exp_finish(u64 ki, double r, u64 adjust)
{
	const double *t = __console_exp2_128[ki & 127];
	double s = dbl(bits(t[1]) + ((ki >> 7) << 52) + adjust);
	double r2 = r * r;
	double p = r + r2 * (0.5 + r * (1.0 / 6)) + r2 * r2 * (1.0 / 24 + r * (1.0 / 120));
	return s + s * (t[0] + p);
}

// e^(x + xl) for |x| < 700, or beyond with adjust (Tang): x + xl = k ln2/128
// + r, |r| < ln2/256 + |xl|, k ln2/128 exact in two parts.
[[gnu::always_inline]] inline double exp_core(double x, double xl, u64 adjust)
{
	double kd = x * inv_ln2_128_hi + shift;
	u64 ki = bits(kd);
	kd -= shift;
	double r = (x - kd * ln2_128_hi) + (xl - kd * ln2_128_lo);
	return exp_finish(ki, r, adjust);
}

// e^x for |x| < 700, as exp_core with no xl.
[[gnu::always_inline]] inline double exp_core(double x)
{
	double kd = x * inv_ln2_128_hi + shift;
	u64 ki = bits(kd);
	kd -= shift;
	return exp_finish(ki, (x - kd * ln2_128_hi) - kd * ln2_128_lo, 0);
}

// A result near the ends of the range, where s q could be subnormal: 2^1009
// or 2^-1022 taken out of s and put back by one multiplication, which
// overflows or underflows as the exact value does; errno as glibc sets it
// (ERANGE for infinity or zero).
template <class K> inline double exp_ends(bool big, u64 sign, K kernel)
{
	if (big) {
		double y = kernel(sign - (1009ull << 52)) * 0x1p1009;
		if (y - y != 0)
			set_errno(erange);
		return y;
	}
	double y = kernel(sign + (1022ull << 52)) * 0x1p-1022;
	if (y == 0)
		set_errno(erange);
	return y;
}

// e^(x + xl), negative where sign is the sign bit, for finite x: pow's and
// exp10's end.
inline double exp_full(double x, double xl, u64 sign)
{
	if (__builtin_fabs(x) < 700)
		return exp_core(x, xl, sign);
	if (x > 710)
		return overflow<double>(sign);
	if (x < -746)
		return underflow<double>(sign);
	return exp_ends(x > 0, sign, [=](u64 a) { return exp_core(x, xl, a); });
}

// A NaN or infinite argument's exponential: NaN, inf, or 0 for -inf.
inline double exp_special(double x)
{
	return x != x ? x + x : x > 0 ? x : 0;
}

// e^x, within 0.51 ulp.
inline double exp(double x)
{
	u64 a = bits(x) & ~sign_bit;
	if (a >= bits(700.0)) {
		if (a >= inf_bits)
			return exp_special(x);
		return exp_full(x, 0, 0);
	}
	return exp_core(x);
}

// 2^x: x = k/128 + f exactly, e^(f ln2) as exp's.
inline double exp2(double x)
{
	u64 a = bits(x) & ~sign_bit;
	auto kernel = [=](u64 adjust) {
		double kd = x * 128 + shift;
		u64 ki = bits(kd);
		kd -= shift;
		return exp_finish(ki, (x - kd * (1.0 / 128)) * (ln2_hi + ln2_lo), adjust);
	};
	if (a >= bits(1000.0)) {
		if (a >= inf_bits)
			return exp_special(x);
		if (x >= 1024)
			return overflow<double>(false);
		if (x < -1080)
			return underflow<double>(false);
		return exp_ends(x > 0, 0, kernel);
	}
	return kernel(0);
}

// 10^x: e^(x ln10), x ln10 exact to 2^-100 relative as hi + lo.
inline double exp10(double x)
{
	if (!(__builtin_fabs(x) < 400))
		return x != x || __builtin_fabs(x) == __builtin_inf() ? exp_special(x)
		     : x > 0                                          ? overflow<double>(false)
									      : underflow<double>(false);
	dd p = mul(x, ln10_hi);
	return exp_full(p.hi, p.lo + x * ln10_lo, 0);
}

// e^x - 1: below 2^-5, Taylor to x^9 (error under 2^-58 relative); above,
// exp's s (1 + q) with s - 1 exact as hi + lo, so that nothing cancels.
inline double expm1(double x)
{
	u64 a = bits(x) & ~sign_bit;
	if (a < bits(0x1p-5)) {
		if (a < bits(0x1p-54))
			return x;
		double x2 = x * x;
		double p = 0.5 + x * (1.0 / 6) + x2 * (1.0 / 24 + x * (1.0 / 120));
		double q = 1.0 / 720 + x * (1.0 / 5040) + x2 * (1.0 / 40320 + x * (1.0 / 362880));
		return x + x2 * (p + x2 * x2 * q);
	}
	if (a >= bits(708.0) || x < -40) {
		if (a >= inf_bits)
			return x != x ? x + x : x > 0 ? x : -1;
		if (x > 0)
			return exp_full(x, 0, 0);
		return force(0x1p-1000) - 1;
	}
	double kd = x * inv_ln2_128_hi + shift;
	u64 ki = bits(kd);
	kd -= shift;
	double r = (x - kd * ln2_128_hi) - kd * ln2_128_lo;
	const double *t = __console_exp2_128[ki & 127];
	double s = dbl(bits(t[1]) + ((ki >> 7) << 52));
	double r2 = r * r;
	double p = r + r2 * (0.5 + r * (1.0 / 6)) + r2 * r2 * (1.0 / 24 + r * (1.0 / 120));
	dd h = x > 0 ? add(s, -1) : add(-1, s);
	return h.hi + (h.lo + s * (t[0] + p));
}

// x = 2^k z, z in one of 128 buckets with invc ~ 1/z to 10 bits (1 in the
// bucket of 1); z = zh + zl, zh z to 20 bits after its point, so that r =
// z invc - 1 = rh + rl exactly, |rl| <= 2^-21, and rh 0 or twice |rl| at
// least. Then log(x) = k ln2 - log(invc) + log1p(r), |r| < 2^-7.8.
struct log_bucket {
	double k, rh, rl;
	const double *c;
};

[[gnu::always_inline]] inline log_bucket log_split(u64 ix)
{
	u64 tmp = ix - log_base;
	double k = static_cast<int>(static_cast<long long>(tmp) >> 52);
	const double *c = __console_log_128[tmp >> 45 & 127];
	u64 iz = ix - (tmp & 0xfffull << 52);
	double z = dbl(iz), zh = dbl((iz + (1ull << 31)) & ~0ull << 32), zl = z - zh;
	return {k, zh * c[0] - 1, zl * c[0], c};
}

// log_split's k ln2 - log(invc) + rh + rl summed exactly as hi + lo (the
// first sum exact, each other's first term the larger).
struct log_reduced {
	double rh, rl, r, hi, lo;
};

[[gnu::always_inline]] inline log_reduced log_reduce(u64 ix)
{
	log_bucket l = log_split(ix);
	dd b = add(l.k * ln2_hi + l.c[1], l.rh);
	dd e = add(b.hi, l.rl);
	return {l.rh, l.rl, l.rh + l.rl, e.hi, (l.c[2] + l.k * ln2_lo) + (b.lo + e.lo)};
}

// log(x) as hi + lo, |lo| < 2^-13 |hi| (not rounded into hi), relative
// error under 2^-66, for x positive and normal (bits ix): log1p(r) - r by
// Taylor to r^8, its r^2/2 exact as far as rh^2; the rest (r^2's beyond
// rh^2/2, r^3 on) under 2^-13 of the result.
[[gnu::always_inline]] inline dd log_dd(u64 ix)
{
	log_reduced l = log_reduce(ix);
	double rh = l.rh, rl = l.rl, r = l.r;
	dd d = add(l.hi, -0.5 * (rh * rh));
	double r2 = r * r;
	double p = r2 * r *
		   ((1.0 / 3 - r * 0.25) + r2 * (0.2 - r * (1.0 / 6)) + r2 * r2 * (1.0 / 7 - r * 0.125));
	return {d.hi, l.lo + (d.lo + (p - rh * rl - 0.5 * (rl * rl)))};
}

// log(x) alone, to 2^-60 relative before its rounding: log1p(r) - r by
// Taylor to r^8, all with the rest.
[[gnu::always_inline]] inline double log_d(u64 ix)
{
	log_reduced l = log_reduce(ix);
	double r = l.r, r2 = r * r;
	double r4 = r2 * r2;
	double p = r2 * (((-0.5 + r * (1.0 / 3)) + r2 * (-0.25 + r * 0.2)) +
			 r4 * ((-1.0 / 6 + r * (1.0 / 7)) + r2 * -0.125));
	return l.hi + (l.lo + p);
}

// The logarithms' special arguments: 0 (a pole), negative (a domain error),
// inf and NaN; or, for a subnormal, its bits scaled by 2^52 (the exponent
// left to the caller). Returns true where *y is the result.
inline bool log_special(double x, u64 &ix, double &y)
{
	ix = bits(x);
	if (ix - (1ull << 52) < inf_bits - (1ull << 52))
		return false;
	if ((ix << 1) == 0)
		return y = pole<double>(true), true;
	if (ix == inf_bits || x != x)
		return y = x + x, true;
	if (ix >> 63)
		return y = domain<double>(), true;
	ix = bits(x * 0x1p52) - (52ull << 52);
	return false;
}

// log(x), within 0.51 ulp.
inline double log(double x)
{
	u64 ix;
	double y;
	if (log_special(x, ix, y))
		return y;
	return log_d(ix);
}

// log(x) times c (hi + lo), the product exact to 2^-100 before its rounding.
inline double log_times(double x, double ch, double cl)
{
	u64 ix;
	double y;
	if (log_special(x, ix, y))
		return y;
	dd l = log_dd(ix);
	dd p = mul(l.hi, ch);
	return p.hi + (p.lo + l.hi * cl + l.lo * ch);
}

// The base-2 and base-10 logarithms.
inline double log2(double x) { return log_times(x, inv_ln2_hi, inv_ln2_lo); }
inline double log10(double x) { return log_times(x, inv_ln10_hi, inv_ln10_lo); }

// log(1 + x): 1 + x = u + c exactly, log(u) + c/u.
inline double log1p(double x)
{
	u64 a = bits(x) & ~sign_bit;
	if (a < bits(0x1p-54))
		return x;
	if (!(x > -1) || a >= inf_bits)
		return x == -1 ? pole<double>(true) : x != x || x > 0 ? x + x : domain<double>();
	double u = 1 + x, v = u - x;
	double c = (1 - v) + (x - (u - v));
	dd l = log_dd(bits(u));
	return l.hi + (l.lo + c / u);
}

// Whether y is an integer, and odd: 0 not an integer, 1 odd, 2 even.
inline int integer_kind(u64 iy)
{
	int e = static_cast<int>(iy >> 52 & 0x7ff);
	if (e < 0x3ff)
		return 0;
	if (e > 0x3ff + 52)
		return 2;
	u64 m = 1ull << (0x3ff + 52 - e);
	return iy & (m - 1) ? 0 : iy & m ? 1 : 2;
}

// x^y = e^(y log x): log x to 2^-66 relative as hi + lo (log_dd), y times
// it exact as hi + lo, then e^ as exp's: within 0.52 ulp.
inline double pow(double x, double y)
{
	u64 ix = bits(x), iy = bits(y);
	u64 ax = ix & ~sign_bit, ay = iy & ~sign_bit;
	u64 sign = 0;
	// x zero, subnormal, negative, infinite or NaN; |y| under 2^-66, past
	// 2^64 (over- or underflow, or 1), infinite or NaN.
	bool xspecial = ix - (1ull << 52) >= inf_bits - (1ull << 52);
	if (xspecial || ay - bits(0x1p-66) >= bits(0x1p64) - bits(0x1p-66)) {
		if (ay == 0 || ix == one_bits)
			return 1;
		if (ax > inf_bits || ay > inf_bits)
			return x + y;
		if (ay == inf_bits) {
			if (ax == one_bits)
				return 1;
			return (ax < one_bits) == !(iy >> 63) ? 0 : __builtin_inf();
		}
		if (ix >> 63) {
			int kind = integer_kind(iy);
			if (kind == 0 && ax != 0 && ax != inf_bits)
				return domain<double>();
			sign = kind == 1 ? sign_bit : 0;
		}
		if (ax == 0)
			return iy >> 63 ? pole<double>(sign) : dbl(sign);
		if (ax == inf_bits)
			return dbl((iy >> 63 ? 0 : inf_bits) | sign);
		if (ay >= bits(0x1p64))
			return ax == one_bits                  ? dbl(one_bits | sign)
			     : (ax > one_bits) == !(iy >> 63) ? overflow<double>(sign)
							       : underflow<double>(sign);
		if (ax < 1ull << 52)
			ax = bits(dbl(ax) * 0x1p52) - (52ull << 52);
	} else if (ix >> 63) {
		int kind = integer_kind(iy);
		if (kind == 0)
			return domain<double>();
		sign = kind == 1 ? sign_bit : 0;
	}
	dd l = log_dd(ax);
#ifdef __FP_FAST_FMA
	dd e = mul(y, l.hi);
	return exp_full(e.hi, e.lo + y * l.lo, sign);
#else
	// y log x = yh lh + (yl lh + y ll), the first exact: both to 26 bits.
	constexpr u64 top = ~0ull << 27;
	double yh = dbl(iy & top), yl = y - yh;
	double lh = dbl(bits(l.hi) & top), ll = (l.hi - lh) + l.lo;
	return exp_full(yh * lh, yl * lh + y * ll, sign);
#endif
}

// The square root of s > 0 normal, to within 0.5 ulp and a little: Newton
// for 1/sqrt(s) from the exponent halved, then one correction step with
// the remainder s + sl - h^2 exact.
inline double sqrt_dd(double s, double sl)
{
	// Exact where s is an even power of 2, within 9% elsewhere.
	double y = dbl(0x5fe8000000000000ull - (bits(s) >> 1));
	for (int i = 0; i < 5; ++i)
		y = y * (1.5 - 0.5 * s * y * y);
	double h = s * y;
	dd hh = mul(h, h);
	return h + ((s - hh.hi) - hh.lo + sl) * (0.5 * y);
}

// sqrt(x^2 + y^2): scaled by a power of 2 out of overflow and underflow,
// the squares' sum exact as hi + lo, its root corrected once.
inline double hypot(double x, double y)
{
	u64 a = bits(x) & ~sign_bit, b = bits(y) & ~sign_bit;
	if (a < b) {
		u64 t = a;
		a = b, b = t;
	}
	if (a >= inf_bits)
		return a == inf_bits || b == inf_bits ? __builtin_inf() : x + y;
	if (b == 0 || a - b > (60ull << 52))
		return dbl(a) + dbl(b);
	double scale = 1;
	if (a > bits(0x1p500))
		a -= 600ull << 52, b -= 600ull << 52, scale = 0x1p600;
	else if (b < bits(0x1p-500)) {
		double sa = dbl(a) * 0x1p600, sb = dbl(b) * 0x1p600;
		a = bits(sa), b = bits(sb), scale = 0x1p-600;
	}
	dd p = mul(dbl(a), dbl(a)), q = mul(dbl(b), dbl(b));
	dd s = add(p.hi, q.hi);
	double h = sqrt_dd(s.hi, s.lo + p.lo + q.lo) * scale;
	if ((bits(h) & ~sign_bit) == inf_bits)	// not h - h, which would raise FE_INVALID
		set_errno(erange);
	return h;
}

// The cube root: x = 2^3q m, m in [1, 8); from m's exponent divided by 3,
// two Halley steps to 36 bits, rounded to 26 bits so that t^2 is exact, and
// one more step: within 0.67 ulp.
inline double cbrt(double x)
{
	u64 ix = bits(x), a = ix & ~sign_bit;
	if (a - (1ull << 52) >= inf_bits - (1ull << 52)) {
		if (a == 0 || a >= inf_bits)
			return x + x;
		return cbrt(x * 0x1p54) * 0x1p-18;
	}
	int e = static_cast<int>(a >> 52) - 1023;
	int q = (e + 3000) / 3 - 1000;
	double m = dbl(a - (static_cast<u64>(3 * q) << 52));
	double t = dbl(static_cast<u64>(static_cast<u32>(bits(m) >> 32) / 3 + (0x2aau << 20)) << 32);
	for (int i = 0; i < 2; ++i) {
		double t3 = t * t * t;
		t = t * ((t3 + 2 * m) / (2 * t3 + m));
	}
	t = dbl((bits(t) + (1ull << 26)) & ~((1ull << 27) - 1));
	double r = m / (t * t);
	r = (r - t) / (2 * t + r);
	t = t + t * r;
	return dbl((bits(t) + (static_cast<u64>(q) << 52)) | (ix & sign_bit));
}

// A float function's result, rounded from its double: ERANGE where it
// overflows, or, as glibc's float functions report it, where it is below
// the least subnormal.
inline float narrow(double d)
{
	// By the bits: arithmetic on inf and comparisons with NaN would raise
	// FE_INVALID.
	float f = static_cast<float>(d);
	u64 a = bits(d) & ~sign_bit;
	if (((bits(f) & 0x7fffffff) == 0x7f800000 && a < inf_bits) || (a != 0 && a < bits(0x1p-149)))
		set_errno(erange);
	return f;
}

}
