// SPDX-License-Identifier: MIT
// The hyperbolic functions and their inverses, on exp and log kernels of
// their own that carry double-double results.
#pragma once
#include "trig.hpp"

namespace __console::math::trig {

// e^x = 2^k (hi + lo) for |x| < 746: x = (128 k + j) ln2/128 + r with
// |r| <= ln2/256 (ln2/128 in two parts, n times the first exact), 2^(j/128)
// from the table, e^r - 1 by Taylor to r^6 (error under 2^-70).
inline dd exp_k(double x, int &k)
{
	double n = rd(x * inv_ln2_128 + 0x1.8p52) - 0x1.8p52;
	int i = static_cast<int>(n);
	dd r = two_sum(rd(x - n * ln2_128_1), rd(-(n * ln2_128_2)));
	double z = r.hi;
	double q = z * z * (0.5 + z * (1.0 / 6 + z * (1.0 / 24 + z * (1.0 / 120 + z * (1.0 / 720)))));
	double plo = r.lo + q;
	const double *t = __console_exp2_table[i & 127];
	k = i >> 7;
	dd p = two_prod(t[0], z);
	dd s = fast_sum(t[0], p.hi);
	return fast_sum(s.hi, s.lo + p.lo + t[1] + t[0] * plo + t[1] * z);
}

// log(y) for y = hi + lo, hi positive and normal: y = 2^e m with m in
// [sqrt(1/2), sqrt 2), m = c (1 + t) with c = 1 + j/128 and |t| < 2^-7.5,
// log(c) from the table, log1p(t) by Taylor to t^8 (error under 2^-63).
inline dd log_k(dd y)
{
	u64 b = bits(y.hi);
	int e = static_cast<int>(b >> 52) - 1023;
	double m = dbl((b & 0xfffffffffffff) | 0x3ff0000000000000);
	if (m > 0x1.6a09e667f3bcdp0) {
		m *= 0.5;
		++e;
	}
	double ml = y.lo != 0 ? scale(y.lo, -e) : 0;
	double j = rd((m - 1) * 128 + 0x1.8p52) - 0x1.8p52;
	double c = 1 + j * (1.0 / 128);
	dd t = div(two_sum(rd(m - c), ml), {c, 0}); // m - c exact
	double u = t.hi;
	double poly = u * u * (-0.5 + u * (1.0 / 3 + u * (-0.25 + u * (0.2 + u * (-1.0 / 6 +
		u * (1.0 / 7 + u * (-0.125)))))));
	const double *l = __console_log_table[static_cast<int>(j) + 37];
	double de = e;
	dd a = two_sum(rd(de * ln2_1), l[0]);
	dd s = two_sum(a.hi, u);
	return fast_sum(s.hi, a.lo + s.lo + de * ln2_2 + l[1] + t.lo - u * t.lo + poly);
}

// e^x less e^-x over 2 (sign -1) or plus (sign 1), for 2^-28 <= x < 711,
// as a double; huge where it overflows.
inline double exp_pair(double x, double sign)
{
	int k;
	dd e = exp_k(x, k);
	// Past 2^30, e^-x is under 2^-60 of the result: the scale in two
	// steps, the last one the overflow where there is one.
	if (k > 30)
		return scale(e.hi + e.lo, k - 4) * 8;
	dd i = div({1, 0}, e);
	dd a = {scale(e.hi, k - 1), scale(e.lo, k - 1)};
	dd b = {sign * scale(i.hi, -k - 1), sign * scale(i.lo, -k - 1)};
	return add(a, b).hi;
}

// sinh(x) - x for |x| < 1: Taylor to x^19.
inline double sinh_tail(double x)
{
	double z = x * x;
	return x * z * (1.0 / 6 + z * (1.0 / 120 + z * (1.0 / 5040 + z * (1.0 / 362880 +
		z * (1.0 / 39916800 + z * (1.0 / 6227020800 + z * (1.0 / 1307674368000 +
		z * (1.0 / 355687428096000 + z * (1.0 / 121645100408832000)))))))));
}

template <class T> inline T sinh(T x)
{
	double d = x, a = d < 0 ? -d : d;
	if (!(a < 711))
		return x != x || a == __builtin_inf() ? x + x : overflow<T>(d < 0);
	if (a < (sizeof(T) == 4 ? 0x1p-12 : 0x1p-26))
		return tiny(x);
	double r = a < 1 ? a + sinh_tail(a) : exp_pair(a, -1);
	if (r > (sizeof(T) == 4 ? 0x1.fffffefffffffp127 : 0x1.fffffffffffffp1023))
		return overflow<T>(d < 0);
	return static_cast<T>(d < 0 ? -r : r);
}

template <class T> inline T cosh(T x)
{
	double d = x, a = d < 0 ? -d : d;
	if (!(a < 711))
		return x != x ? x + x : a == __builtin_inf() ? static_cast<T>(a) : overflow<T>(false);
	if (a < (sizeof(T) == 4 ? 0x1p-12 : 0x1p-26))
		return 1;
	double r = exp_pair(a, 1);
	if (r > (sizeof(T) == 4 ? 0x1.fffffefffffffp127 : 0x1.fffffffffffffp1023))
		return overflow<T>(false);
	return static_cast<T>(r);
}

// tanh: below 1/2, Taylor's sinh over cosh as x + (s - x c) / (1 + c) with
// s and c their tails; to 22, 1 - 2 / (e^2x + 1) in double-double.
template <class T> inline T tanh(T x)
{
	double d = x, a = d < 0 ? -d : d, r;
	if (x != x)
		return x + x;
	if (a < (sizeof(T) == 4 ? 0x1p-13 : 0x1p-28))
		return tiny(x);
	if (a < 0.5) {
		double z = a * a;
		double s = sinh_tail(a);
		double c = z * (0.5 + z * (1.0 / 24 + z * (1.0 / 720 + z * (1.0 / 40320 + z * (1.0 / 3628800 +
			z * (1.0 / 479001600 + z * (1.0 / 87178291200 + z * (1.0 / 20922789888000))))))));
		r = a + (s - a * c) / (1 + c);
	} else if (a < 22) {
		int k;
		dd e = exp_k(2 * a, k);
		e = add({scale(e.hi, k), scale(e.lo, k)}, {1, 0});
		r = sub_from(1, 0, div({2, 0}, e)).hi;
	} else
		r = force(1 - 0x1p-100);
	return static_cast<T>(d < 0 ? -r : r);
}

template <class T> inline T asinh(T x)
{
	double d = x, a = d < 0 ? -d : d;
	if (x != x || a == __builtin_inf())
		return x + x;
	if (a < (sizeof(T) == 4 ? 0x1p-12 : 0x1p-28))
		return tiny(x);
	dd l;
	if (a > 0x1p28)
		l = add(log_k({a, 0}), {ln2_hi, ln2_lo});
	else {
		dd p = two_prod(a, a), s = two_sum(1, p.hi);
		s = sqrt(fast_sum(s.hi, s.lo + p.lo));
		l = log_k(add(s, {a, 0}));
	}
	return static_cast<T>(d < 0 ? -l.hi : l.hi);
}

template <class T> inline T acosh(T x)
{
	double d = x;
	if (x != x)
		return x + x;
	if (d < 1)
		return domain<T>();
	if (d == __builtin_inf())
		return x;
	dd l;
	if (d > 0x1p28)
		l = add(log_k({d, 0}), {ln2_hi, ln2_lo});
	else if (d == 1)
		return 0;
	else {
		dd p = two_prod(d, d), s = two_sum(p.hi, -1);
		s = sqrt(fast_sum(s.hi, s.lo + p.lo));
		l = log_k(add(s, {d, 0}));
	}
	return static_cast<T>(l.hi);
}

template <class T> inline T atanh(T x)
{
	double d = x, a = d < 0 ? -d : d;
	if (!(a < 1))
		return x != x ? x + x : a == 1 ? pole<T>(d < 0) : domain<T>();
	if (a < (sizeof(T) == 4 ? 0x1p-12 : 0x1p-28))
		return tiny(x);
	dd l = log_k(div(two_sum(1, a), two_sum(1, -a)));
	double r = 0.5 * l.hi;
	return static_cast<T>(d < 0 ? -r : r);
}

}
