// SPDX-License-Identifier: MIT
// The exact functions' rows: glibc's result and errno for each input, which
// IEEE 754 makes the only right one (MPFR checks those it has; a
// disagreement goes to stderr). A row: the function's name, its arguments
// x, y, z and n, and the result as the judge wants it (lo 0, bound 0).
#include "gen.hpp"
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Hexadecimal %a writes a double exactly, so a compiler reading the row gets the same bits back,
// and a float widened to double loses nothing either. NaN and infinity have no such form and
// become builtins. A NaN's sign comes from signbit, since x < 0 is false for any NaN.
std::string lit(double x)
{
	char s[48];
	if (std::isnan(x))
		std::snprintf(s, sizeof s, "%s__builtin_nan(\"\")", std::signbit(x) ? "-" : "");
	else if (std::isinf(x))
		std::snprintf(s, sizeof s, "%s__builtin_inf()", x < 0 ? "-" : "");
	else
		std::snprintf(s, sizeof s, "%a", x);
	return s;
}

// Prints one row as C source on stdout. sqrt of 4 gives {"sqrt", 0x1p+2, 0x0p+0, 0x0p+0, 0,
// {0x1p+1, 0, 0, 0}}, with errno last. The strings lit returns are temporaries that live until
// printf has returned, so their c_str() pointers stay valid.
void out(const char *fn, double x, double y, double z, long n, double r, int err)
{
	std::printf("{\"%s\", %s, %s, %s, %ld, {%s, 0, 0, %d}},\n", fn, lit(x).c_str(), lit(y).c_str(),
		lit(z).c_str(), n, lit(r).c_str(), err);
}

// MPFR's correctly rounded value of a finite result, for the check.
template <class T> double mpfr_check(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), T x, T y)
{
	mpfr_t a, b, v;
	// 300 bits hold any double exactly, so setting a and b doesn't round. The list is variadic, so
	// its terminator must be cast to a pointer type.
	mpfr_inits2(300, a, b, v, (mpfr_ptr) nullptr);
	mpfr_set_d(a, x, MPFR_RNDN);
	mpfr_set_d(b, y, MPFR_RNDN);
	f(v, a, b, MPFR_RNDN);
	// Round once, straight to T: going to float by way of double could round twice and report a
	// false mismatch.
	double r = sizeof(T) == 4 ? mpfr_get_flt(v, MPFR_RNDN) : mpfr_get_d(v, MPFR_RNDN);
	mpfr_clears(a, b, v, (mpfr_ptr) nullptr);
	return r;
}

// Compares bytes, so that +0 and -0 count as different, as == would not. A NaN from MPFR is
// skipped, because NaN bits may differ without meaning. A mismatch only prints to stderr; the row
// is already out by then.
template <class T> void check(const char *fn, double want, double got, T x, T y)
{
	if (!std::isnan(want) && std::memcmp(&want, &got, sizeof got))
		std::fprintf(stderr, "%s(%a, %a): glibc %a, MPFR %a\n", fn, double(x), double(y), got, want);
}

// The wrappers for one-argument functions ignore their second operand, so that they share one
// pointer type with fmod and remainder and mpfr_check can call them all.
int m_sqrt(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t r) { return mpfr_sqrt(v, a, r); }
int m_floor(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t) { return mpfr_floor(v, a); }
int m_ceil(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t) { return mpfr_ceil(v, a); }
int m_trunc(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t) { return mpfr_trunc(v, a); }
// Halves go away from zero here and to even in m_rint: 2.5 gives 3 here but 2 there.
int m_round(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t) { return mpfr_round(v, a); }
int m_rint(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t) { return mpfr_rint(v, a, MPFR_RNDN); }

// One input of each function of one argument, in T.
template <class T> void one(T x, const char *s)
{
	// The string is static so that the pointer outlives the lambda. The next call overwrites it,
	// so use each name before asking for another.
	auto name = [&](const char *f) {
		static std::string n;
		n = std::string(f) + s;
		return n.c_str();
	};
	// A name, the library call, and the MPFR function to check it against, null where there is no
	// check. The lambdas capture nothing, so they convert to plain function pointers, and each
	// picks the overload for T.
	struct real {
		const char *f;
		T (*g)(T);
		int (*m)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
	} reals[] = {
		{"sqrt", [](T a) { return std::sqrt(a); }, m_sqrt},
		{"ceil", [](T a) { return std::ceil(a); }, m_ceil},
		{"floor", [](T a) { return std::floor(a); }, m_floor},
		{"trunc", [](T a) { return std::trunc(a); }, m_trunc},
		{"round", [](T a) { return std::round(a); }, m_round},
		{"rint", [](T a) { return std::rint(a); }, m_rint},
		{"nearbyint", [](T a) { return std::nearbyint(a); }, m_rint},
		{"logb", [](T a) { return std::logb(a); }, nullptr},
		{"fabs", [](T a) { return std::fabs(a); }, nullptr},
		{"significand", [](T a) { return T(sizeof(T) == 4 ? significandf(float(a)) : significand(double(a))); }, nullptr},
		{"frexp", [](T a) { int e; return std::frexp(a, &e); }, nullptr},
		{"modf", [](T a) { T i; return std::modf(a, &i); }, nullptr},
		{"modf_i", [](T a) { T i; std::modf(a, &i); return i; }, nullptr},
	};
	for (auto &f : reals) {
		// Library functions set errno on an error but don't clear it on success, so a stale value
		// would end up in this row.
		errno = 0;
		T r = f.g(x);
		// Saved before out, whose printf may change errno.
		int err = errno;
		out(name(f.f), x, 0, 0, 0, r, err);
		if (f.m && std::isfinite(x))
			check(name(f.f), mpfr_check<T>(f.m, x, 0), r, x, T(0));
	}
	// Functions with an integer result, widened to long long and then to double to fit the common
	// row. For results in range that is exact: a T rounded to an integer needs no more bits than T
	// has.
	struct whole {
		const char *f;
		long long (*g)(T);
	} wholes[] = {
		{"lrint", [](T a) -> long long { return std::lrint(a); }},
		{"llrint", [](T a) -> long long { return std::llrint(a); }},
		{"lround", [](T a) -> long long { return std::lround(a); }},
		{"llround", [](T a) -> long long { return std::llround(a); }},
		{"ilogb", [](T a) -> long long { return std::ilogb(a); }},
		{"frexp_e", [](T a) -> long long { int e; std::frexp(a, &e); return e; }},
		{"__fpclassify", [](T a) -> long long { return sizeof(T) == 4 ? __fpclassifyf(float(a)) : __fpclassify(double(a)); }},
		{"__signbit", [](T a) -> long long { return (sizeof(T) == 4 ? __signbitf(float(a)) : __signbit(double(a))) != 0; }},
		{"__isinf", [](T a) -> long long { return sizeof(T) == 4 ? __isinff(float(a)) : __isinf(double(a)); }},
		{"__isnan", [](T a) -> long long { return sizeof(T) == 4 ? __isnanf(float(a)) : __isnan(double(a)); }},
		{"__finite", [](T a) -> long long { return sizeof(T) == 4 ? __finitef(float(a)) : __finite(double(a)); }},
		{"__issignaling", [](T a) -> long long { return sizeof(T) == 4 ? __issignalingf(float(a)) : __issignaling(double(a)); }},
	};
	for (auto &f : wholes) {
		errno = 0;
		long long r = f.g(x);
		int err = errno;
		out(name(f.f), x, 0, 0, 0, double(r), err);
	}
}

// fmod truncates the quotient and remainder rounds it to nearest, ties to even: for 5 and 3,
// m_fmod gives 2 and m_rem gives -1.
int m_fmod(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t r) { return mpfr_fmod(v, a, b, r); }
int m_rem(mpfr_ptr v, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t r) { return mpfr_remainder(v, a, b, r); }

// One pair of each function of two arguments.
template <class T> void two(T x, T y, const char *s)
{
	struct real {
		const char *f;
		T (*g)(T, T);
		int (*m)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
	} reals[] = {
		{"fmod", [](T a, T b) { return std::fmod(a, b); }, m_fmod},
		{"remainder", [](T a, T b) { return std::remainder(a, b); }, m_rem},
		{"drem", [](T a, T b) { return T(sizeof(T) == 4 ? dremf(float(a), float(b)) : drem(double(a), double(b))); }, m_rem},
		{"remquo", [](T a, T b) { int q; return std::remquo(a, b, &q); }, m_rem},
		{"remquo_q", [](T a, T b) { int q; std::remquo(a, b, &q); return T(q); }, nullptr},
		{"fmax", [](T a, T b) { return std::fmax(a, b); }, nullptr},
		{"fmin", [](T a, T b) { return std::fmin(a, b); }, nullptr},
		{"fdim", [](T a, T b) { return std::fdim(a, b); }, nullptr},
		{"copysign", [](T a, T b) { return std::copysign(a, b); }, nullptr},
		{"nextafter", [](T a, T b) { return std::nextafter(a, b); }, nullptr},
		{"nexttoward", [](T a, T b) { return std::nexttoward(a, static_cast<long double>(b)); }, nullptr},
	};
	for (auto &f : reals) {
		errno = 0;
		T r = f.g(x, y);
		int err = errno;
		// The suffix turns remquo_q into remquo_qf for float, so the test below looks at the
		// prefix rather than the whole name.
		std::string n = std::string(f.f) + s;
		// remquo's quotient is undefined where its remainder is NaN.
		if (n.find("remquo_q") == 0 && std::isnan(std::remainder(x, y)))
			continue;
		out(n.c_str(), x, y, 0, 0, r, err);
		// MPFR is asked only about finite operands with a nonzero divisor; rows for the special
		// cases rest on the library alone.
		if (f.m && std::isfinite(r) && std::isfinite(x) && std::isfinite(y) && y != 0)
			check(n.c_str(), mpfr_check<T>(f.m, x, y), r, x, y);
	}
}

// Each n that make passes fits an int, so the casts for ldexp and scalbn lose nothing; scalbln
// takes the long itself.
template <class T> void scaled(T x, long n, const char *s)
{
	std::string f;
	errno = 0;
	T r = std::ldexp(x, int(n));
	out((f = std::string("ldexp") + s).c_str(), x, 0, 0, n, r, errno);
	errno = 0;
	r = std::scalbn(x, int(n));
	out((f = std::string("scalbn") + s).c_str(), x, 0, 0, n, r, errno);
	errno = 0;
	r = std::scalbln(x, n);
	out((f = std::string("scalbln") + s).c_str(), x, 0, 0, n, r, errno);
}

template <class T> void fused(T x, T y, T z, const char *s)
{
	errno = 0;
	T r = std::fma(x, y, z);
	out((std::string("fma") + s).c_str(), x, y, z, 0, r, errno);
}

// The inputs: the edges, the halfway and near-integer points the rounding
// functions turn on, the bounds of the integer types, and a seeded spread.
template <class T> std::vector<T> inputs(unsigned seed)
{
	constexpr int p = sizeof(T) == 4 ? 24 : 53;
	std::vector<T> v;
	// For float, nonzero edges below 2^-126 are left out, since narrowing would round them to a
	// subnormal or zero. The test on > 0 keeps both zeros.
	for (double e : gen::edges())
		if (sizeof(T) == 8 || !(std::fabs(e) > 0 && std::fabs(e) < 0x1p-126))
			v.push_back(T(e));
	// Float's own small values instead: its smallest subnormal, smallest normal and largest
	// subnormal, with both signs.
	if (sizeof(T) == 4)
		for (float e : {0x1p-149f, 0x1p-126f, 0x1.fffffcp-127f})
			v.push_back(e), v.push_back(-e);
	// 2^(p-1) - 0.5 is the largest T with a fraction, 8388607.5 for float; from 2^(p-1) on, every
	// T is an integer. 2^63 is the first value too big for long long, and its lower neighbour the
	// largest that fits.
	for (T h : {T(0.5), T(1.5), T(2.5), T(-2.5), T(0.49999997f), T(std::ldexp(1.0, p - 1) - 0.5), T(std::ldexp(1.0, p - 2) + 0.5),
		     T(std::ldexp(1.0, p)), T(std::ldexp(1.0, 31) - 0.5), T(std::ldexp(-1.0, 31)), T(std::ldexp(1.0, 31)),
		     T(std::ldexp(1.0, 63)), T(-std::ldexp(1.0, 63)), std::nextafter(T(std::ldexp(1.0, 63)), T(0))})
		v.push_back(h);
	// Just under a half: floor(x + 0.5) would give 1, as the sum rounds up, but round must give 0.
	v.push_back(std::nextafter(T(0.5), T(0)));
	v.push_back(std::nextafter(T(-0.5), T(-1)));
	v.push_back(std::nextafter(T(1), T(2)));
	v.push_back(T(std::ldexp(1.0, p - 1) + 1.5));
	for (double x : gen::spread(seed, 40, 0x1p-30, 0x1p60, true))
		v.push_back(T(x));
	for (double x : gen::spread(seed + 1, 20, 0x1p-1000, 0x1p1000, true))
		if (sizeof(T) == 8)
			v.push_back(T(x));
	return v;
}

template <class T> void make(const char *s)
{
	for (T x : inputs<T>(1))
		one(x, s);
	// Pairs: the edges against each other, then magnitudes near and far.
	std::vector<T> e;
	for (double x : gen::edges())
		e.push_back(T(x));
	for (T x : {T(3), T(-7.5), T(0x1.8p-1)})
		e.push_back(x);
	for (T x : e)
		for (T y : e)
			two(x, y, s);
	// The seed is fixed, so a rerun draws the same multipliers and prints the same rows.
	std::mt19937_64 r(7);
	auto near = gen::spread(3, 80, 0x1p-20, 0x1p20, true), far = gen::spread(4, 80, 0x1p-120, 0x1p120, true);
	for (unsigned i = 0; i + 1 < near.size(); i += 2) {
		two(T(near[i]), T(near[i + 1]), s);
		two(T(far[i]), T(far[i + 1]), s);
		T a = T(near[i]), b = T(near[i + 1]);
		// A quotient that is an integer and a half, and one just off.
		two(T(b * T(2 * (r() % 1000) + 1) / 2), b, s);
		// The remainder is the gap between the neighbours: 2^-52 for a = 1.5 in double.
		two(a, std::nextafter(a, T(0)), s);
	}
	if (sizeof(T) == 8)
		for (double x : gen::spread(5, 20, 0x1p-1074, 0x1p1023, true))
			two(T(x), T(gen::spread(6, 1, 0x1p-1074, 0x1p-900, false)[0]), s);
	// The counts straddle the ends of both formats: 1 scaled by 1023 is finite in double and by
	// 1024 overflows. Scaled by -1074, -1.5 lies halfway between two subnormals and rounds to
	// even. INT_MAX and INT_MIN would overflow a careless int sum of exponents.
	for (T x : {T(1), T(-1.5), T(0x1p-140f), T(3), std::nextafter(T(1), T(2))})
		for (long n : {0L, 1L, -1L, 100L, -100L, 200L, -200L, 1100L, -1100L, -1074L, -149L, -126L, 127L, 1023L, 1024L, 70000L,
			       -70000L, long(INT_MAX), long(INT_MIN)})
			scaled(x, n, s);
	for (double x : gen::edges())
		scaled(T(x), 5, s);
	// fma: products against addends that cancel them, or half an ulp of them,
	// near overflow and among subnormals.
	for (T x : e)
		for (T z : {T(0), T(-0.0), T(1), T(INFINITY), T(NAN)})
			fused(x, T(3), z, s);
	auto f = gen::spread(8, 300, 0x1p-40, 0x1p40, true);
	constexpr T eps = sizeof(T) == 4 ? FLT_EPSILON : DBL_EPSILON;
	// The rounded x * y cancelled by z leaves just the product's rounding error, which a separate
	// multiply and add would lose. Likewise (1 + eps)(1 - eps) - 1 is -eps^2, not 0. The addend x
	// * y * eps / 2 is between half an ulp and one ulp of the product.
	for (unsigned i = 0; i + 2 < f.size(); i += 3) {
		T x = T(f[i]), y = T(f[i + 1]), z = T(f[i + 2]);
		fused(x, y, z, s);
		fused(x, y, -(x * y), s);
		fused(x, y, -(x * y) * (1 + eps), s);
		fused(T(1) + eps, T(1) - eps, T(-1), s);
		fused(x, y, T(x * y * eps / 2), s);
		fused(x * T(0x1p-60), y * T(sizeof(T) == 4 ? 0x1p-70 : 0x1p-970), z * T(sizeof(T) == 4 ? 0x1p-140 : 0x1p-1060), s);
		fused(x * T(sizeof(T) == 4 ? 0x1p80 : 0x1p1000), y * T(0x1p40), -z, s);
	}
}

void exact()
{
	make<double>("");
	make<float>("f");
	// These take a string, which a row has no field for, so the numeric arguments are all 0.
	out("nan", 0, 0, 0, 0, std::nan(""), 0);
	out("nanf", 0, 0, 0, 0, std::nanf(""), 0);
}

gen::group g("exact", exact);

}
