// SPDX-License-Identifier: MIT
// The exponentials, logarithms, powers and roots: a group a function, each
// its edges, a seeded spread, and its hard places (the ends of the range,
// near 1, near 0, exact results).
#include "gen.hpp"
#include <cfloat>
#include <cmath>

namespace {

using dv = std::vector<double>;

// Appends the lists in order and keeps duplicates, so a point in two lists gives two rows.
dv join(std::initializer_list<dv> parts)
{
	dv v;
	for (const dv &p : parts)
		v.insert(v.end(), p.begin(), p.end());
	return v;
}

// Each point and its two neighbours.
dv around(std::initializer_list<double> xs)
{
	dv v;
	for (double x : xs)
		v.insert(v.end(), {std::nextafter(x, -INFINITY), x, std::nextafter(x, INFINITY)});
	return v;
}

// The lists hold doubles for both formats; F is deduced from f, and each point is narrowed to it
// only here.
template <class F> void one(gen::mfn1 m, F (*f)(F), const dv &xs)
{
	for (double x : xs)
		gen::row(m, f, static_cast<F>(x));
}

// Pairs by index and stops at the shorter list, so surplus points are dropped without notice.
// Callers match the lengths: 100 bases go with ints(-50, 49), also 100 values.
template <class F> void two(gen::mfn2 m, F (*f)(F, F), const dv &xs, const dv &ys)
{
	for (size_t i = 0; i < xs.size() && i < ys.size(); ++i)
		gen::row(m, f, static_cast<F>(xs[i]), static_cast<F>(ys[i]));
}

// Every x with every y.
template <class F> void grid(gen::mfn2 m, F (*f)(F, F), const dv &xs, const dv &ys)
{
	for (double x : xs)
		for (double y : ys)
			gen::row(m, f, static_cast<F>(x), static_cast<F>(y));
}

// Closes in on 1 from both sides: k = 1 gives 1.25, 0.75 and 1.375. By k = 55 the offsets are too
// small for a double and all three values are exactly 1, so users of the list must cope with a
// logarithm of 0.
dv near1()
{
	dv v;
	for (int k = 1; k < 60; k += 3)
		v.insert(v.end(), {1 + std::ldexp(1, -k - 1), 1 - std::ldexp(1, -k - 1),
					  1 + 3 * std::ldexp(1, -k - 2)});
	return v;
}

// Both ends are included; lo above hi gives an empty list.
dv ints(int lo, int hi)
{
	dv v;
	for (int i = lo; i <= hi; ++i)
		v.push_back(i);
	return v;
}

// The long constants are 1024, -1022, -1074 and -1075 times ln 2: where exp overflows, leaves the
// normal range, reaches the smallest subnormal, and falls to half of it and so rounds to 0.
const dv exp_d = join({gen::edges(), gen::spread(11, 300, 0x1p-60, 745, true),
	around({0x1.62e42fefa39efp+9, -0x1.6232bdd7abcd2p+9, -0x1.74385446d71c3p+9, -0x1.74910d52d3051p+9,
		0x1p-54, 700, -700}),
	{-746, 710, 1e-310}});
const dv exp_f = join({gen::edges(), gen::spread(12, 300, 0x1p-30, 104, true),
	around({0x1.62e43p+6, -0x1.5d589ep+6, -0x1.9fe368p+6, -0x1.9d1d9ep+6}), {-104, 89, 1e-30}});
// The integers give exact powers of two and cross both ends: 2^-1074 is the smallest subnormal,
// 2^-1075 a tie that rounds to 0, and 2^1024 overflows.
const dv exp2_d = join({gen::edges(), gen::spread(13, 300, 0x1p-60, 1080, true), ints(-1076, -1070),
	ints(1020, 1025), around({1024, -1022, -1074, -1075, 0x1p-54, 1000, -1000})});
const dv exp2_f =
	join({gen::edges(), gen::spread(14, 300, 0x1p-30, 152, true), ints(-151, -147), ints(126, 129)});
// 10^22 is the largest power of ten a double holds exactly; for float it is 10^10, hence the
// shorter run below.
const dv exp10_d = join({gen::edges(), gen::spread(15, 300, 0x1p-60, 330, true), ints(-5, 22),
	around({0x1.34413509f79fep+8, -0x1.33a7146f72a41p+8, -0x1.434e6420f4374p+8}), {-324, 309}});
const dv exp10_f =
	join({gen::edges(), gen::spread(16, 300, 0x1p-30, 46, true), ints(-3, 10), {38.5, -45.2, 39, -46}});
// e^-37 is still big enough to keep the result off -1, while at -38.5 it is under half the spacing
// below 1 and the result rounds to -1.
const dv expm1_d = join({gen::edges(), gen::spread(17, 300, 0x1p-60, 710, true),
	around({0x1p-5, -0x1p-5, 0x1p-54, -40, 0x1.62e42fefa39efp+9}), {-37, -38.5, 0x1p-1000, -0x1p-1060}});
const dv expm1_f =
	join({gen::edges(), gen::spread(18, 300, 0x1p-30, 90, true), {0x1p-5, -0x1p-5, -17, 88.7, -1e-40}});

const dv log_d = join({gen::edges(), gen::spread(21, 300, 0x1p-1074, 0x1p1023, false), near1(), ints(-2, 12),
	around({1, 0.5, 2, M_SQRT2, M_SQRT1_2}), {-1e-300, -INFINITY, 1e-320}});
const dv log_f = join({gen::edges(), gen::spread(22, 300, 0x1p-149, 0x1p127, false), near1(), ints(-2, 12),
	{1e-40, -1e-30}});
// The neighbours of -1 cover three cases: below it the result is NaN, at it -infinity, above it
// finite.
const dv log1p_d = join({gen::edges(), gen::spread(23, 300, 0x1p-60, 0x1p1023, false),
	gen::spread(24, 200, 0x1p-60, 1, false), around({-1, -0.5, 0x1p-54, -0x1p-54, 0x1p-9, -0x1p-9}),
	{-2, -1e300, 1 - 0x1p-53}});
const dv log1p_f = join({gen::edges(), gen::spread(25, 300, 0x1p-30, 0x1p127, false),
	gen::spread(26, 200, 0x1p-30, 1, false), {-0x1p-24, 1 - 0x1p-24, -1 + 0x1p-24, -2}});
// Takes its list by value, so the caller's own stays as it was.
dv neg(dv v)
{
	for (double &x : v)
		x = -x;
	return v;
}

dv powers(double b, int lo, int hi)
{
	dv v;
	for (int i = lo; i <= hi; ++i)
		v.push_back(std::pow(b, i));
	return v;
}

// 0x1p-1071 is a subnormal with an exact root, 2^-357.
const dv cbrt_d = join({gen::edges(), gen::spread(31, 300, 0x1p-1074, 0x1p1023, true),
	{27, -27, 1e-320, 0x1p-1071, 8e300, 1 + 0x1p-52}});
const dv cbrt_f = join({gen::edges(), gen::spread(32, 300, 0x1p-149, 0x1p127, true), {27, -125, 1e-40}});

// pow's special values, each with each: every case of its table.
const dv pow_x = {0.0, -0.0, 1, -1, 0.5, -0.5, 2, -2, -8, INFINITY, -INFINITY, NAN, 1e-320, -1e-320,
	0x1.fffffffffffffp1023, 1 + 0x1p-52, 1 - 0x1p-53};
// 2^53 and 2^53 + 2 are even and 2^52 + 1 is odd, which decides the sign for a negative base even
// at this size.
const dv pow_y = {0.0, -0.0, 1, -1, 2, -2, 3, -3, 0.5, -0.5, 1.5, -2.5, 1.0 / 3, INFINITY, -INFINITY, NAN,
	0x1p53, 0x1p53 + 2, 0x1p52 + 1, 1e300, -1e300, 1025, -1075};
const dv pow_xf = {0.0, -0.0, 1, -1, 0.5, -0.5, 2, -2, -8, INFINITY, -INFINITY, NAN, 1e-40, -1e-40, FLT_MAX,
	1 + 0x1p-23, 1 - 0x1p-24};
const dv pow_yf = {0.0, -0.0, 1, -1, 2, -2, 3, -3, 0.5, -0.5, 1.5, -2.5, 1.0 / 3, INFINITY, -INFINITY, NAN,
	0x1p24, 0x1p24 + 2, 0x1p23 + 1, 1e30, -1e30, 129, -151};

void pow_d()
{
	grid(mpfr_pow, ::pow, pow_x, pow_y);
	two(mpfr_pow, ::pow, gen::spread(41, 300, 0x1p-20, 0x1p20, false),
		gen::spread(42, 300, 0x1p-20, 60, true));
	two(mpfr_pow, ::pow, gen::spread(43, 100, 0x1p-1074, 0x1p1023, false),
		gen::spread(44, 100, 0x1p-10, 2, true));
	// x near 1 with y large, and results near the ends of the range.
	dv x1 = near1(), y1;
	// Makes y positive on both sides of 1 with |y log x| near 698, so the power is about e^698 for
	// x above 1 and e^-698 below, just inside the range. Negating y swaps the two ends. Where x is
	// exactly 1 the division gives infinity, and pow of 1 is still 1.
	for (double x : x1)
		y1.push_back(705 / std::log(x) * (x > 1 ? 1 : -1) * 0.99);
	two(mpfr_pow, ::pow, x1, y1);
	y1 = neg(y1);
	two(mpfr_pow, ::pow, x1, y1);
	// 2^1023.999 and 10^308.25 are just finite, and 2^1024 is not; 10^-323.5 rounds to the
	// smallest subnormal.
	two(mpfr_pow, ::pow, {2, 2, 2, 2, 10, 10, 0.5, 3, 1.0001, 0.9999},
		{1023.999, 1024, -1074, -1075, 308.25, -323.5, 1074.5, -677.8, 7.1e6, -7.4e6});
	// Negative x with integer y.
	two(mpfr_pow, ::pow, neg(gen::spread(45, 100, 0x1p-4, 16, false)), ints(-50, 49));
	// Parity at the limit: 2^53 - 1 is odd and overflows to -infinity, 2^53 is even and overflows
	// to +infinity.
	two(mpfr_pow, ::pow, {-3, -3, -1.5, -10, -10, -2}, {0x1p53 - 1, 0x1p53, 255, 309, 308, -1075});
}

void pow_f()
{
	grid(mpfr_pow, ::powf, pow_xf, pow_yf);
	two(mpfr_pow, ::powf, gen::spread(46, 300, 0x1p-20, 0x1p20, false),
		gen::spread(47, 300, 0x1p-10, 8, true));
	dv x1 = {1 + 0x1p-23, 1 - 0x1p-24, 1 + 0x1p-12, 1 - 0x1p-12, 1.5, 0.75}, y1;
	// Here y keeps the logarithm's sign, so each power lands near e^85, below float's limit of
	// about e^88.7. For 1.5, y is 210.
	for (double x : x1)
		y1.push_back(std::nearbyint(86 / std::log(static_cast<float>(x)) * 0.99));
	two(mpfr_pow, ::powf, x1, y1);
	two(mpfr_pow, ::powf, neg(gen::spread(48, 100, 0x1p-4, 16, false)), ints(-30, 69));
}

// Used against itself, so infinity meets NaN, where hypot gives infinity, and the largest double
// meets itself and overflows.
const dv hyp_x = {
	0.0, -0.0, 1, -3, 0x1.fffffffffffffp1023, 1e-320, 0x1p-1022, INFINITY, -INFINITY, NAN, 1e300};
const dv hyp_xf = {0.0, -0.0, 1, -3, FLT_MAX, 1e-40, 0x1p-126, INFINITY, -INFINITY, NAN, 1e30};

void hypot_d()
{
	grid(mpfr_hypot, ::hypot, hyp_x, hyp_x);
	two(mpfr_hypot, ::hypot, gen::spread(51, 300, 0x1p-1074, 0x1p1023, true),
		gen::spread(52, 300, 0x1p-1074, 0x1p1023, true));
	// The spread above mostly pairs magnitudes so far apart that the larger one decides the
	// result; here both count.
	two(mpfr_hypot, ::hypot, gen::spread(53, 200, 0x1p-10, 0x1p10, true),
		gen::spread(54, 200, 0x1p-10, 0x1p10, true));
}

void hypot_f()
{
	grid(mpfr_hypot, ::hypotf, hyp_xf, hyp_xf);
	two(mpfr_hypot, ::hypotf, gen::spread(55, 300, 0x1p-149, 0x1p127, true),
		gen::spread(56, 300, 0x1p-149, 0x1p127, true));
}

// Each entry pairs an MPFR function with the library's own. The lists must stay above this table,
// as the lambdas name them.
gen::group groups[] = {
	{"exp", [] { one(mpfr_exp, ::exp, exp_d); }},
	{"expf", [] { one(mpfr_exp, ::expf, exp_f); }},
	{"exp2", [] { one(mpfr_exp2, ::exp2, exp2_d); }},
	{"exp2f", [] { one(mpfr_exp2, ::exp2f, exp2_f); }},
	{"exp10", [] { one(mpfr_exp10, ::exp10, exp10_d); }},
	{"exp10f", [] { one(mpfr_exp10, ::exp10f, exp10_f); }},
	{"expm1", [] { one(mpfr_expm1, ::expm1, expm1_d); }},
	{"expm1f", [] { one(mpfr_expm1, ::expm1f, expm1_f); }},
	{"log", [] { one(mpfr_log, ::log, log_d); }},
	{"logf", [] { one(mpfr_log, ::logf, log_f); }},
	{"log2",
		[] {
			// Every power of two a double can hold, subnormals included; each logarithm is an
			// exact integer.
			one(mpfr_log2, ::log2, join({log_d, powers(2, -1074, 1023)}));
		}},
	{"log2f",
		[] {
			one(mpfr_log2, ::log2f, join({log_f, powers(2, -149, 127)}));
		}},
	{"log10",
		[] {
			one(mpfr_log10, ::log10, join({log_d, powers(10, -30, 22)}));
		}},
	{"log10f",
		[] {
			one(mpfr_log10, ::log10f, join({log_f, powers(10, -10, 10)}));
		}},
	{"log1p", [] { one(mpfr_log1p, ::log1p, log1p_d); }},
	{"log1pf", [] { one(mpfr_log1p, ::log1pf, log1p_f); }},
	{"cbrt", [] { one(mpfr_cbrt, ::cbrt, cbrt_d); }},
	{"cbrtf", [] { one(mpfr_cbrt, ::cbrtf, cbrt_f); }},
	{"pow", pow_d},
	{"powf", pow_f},
	{"hypot", hypot_d},
	{"hypotf", hypot_f},
};

} // namespace
