// SPDX-License-Identifier: MIT
#include "gen.hpp"
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

namespace gen {
namespace {

// Runs the group named on the command line and turns its calls to row into table lines on stdout.
// Groups link themselves into this list from their constructors, before main walks it. row goes to
// one or two, which work out the value in MPFR, call glibc's function between clearing and reading
// errno and the flags, and pass both results to emit. emit splits the value into hi and lo and
// derives the allowed error through ulps.
group *groups;

// A double as a C++ literal, NaN and infinity too.
const char *lit(double x)
{
	// The buffers are reused in turn, so a result lasts for three more calls. emit needs that:
	// args may itself come from lit, and hi and lo take two more within the same printf.
	static char b[4][40];
	static int i;
	char *s = b[i++ & 3];
	if (std::isnan(x))
		std::snprintf(s, 40, "%s__builtin_nan(\"\")", std::signbit(x) ? "-" : "");
	else if (std::isinf(x))
		std::snprintf(s, 40, "%s__builtin_inf()", x < 0 ? "-" : "");
	else
		std::snprintf(s, 40, "%a", x);
	return s;
}
constexpr mpfr_prec_t prec = 256;

// Before glibc's call: errno and the flags cleared.
void start()
{
	errno = 0;
	std::feclearexcept(FE_ALL_EXCEPT);
}

// After it: the exceptions it raised, in the judge's code (1 invalid,
// 2 divide by zero, 4 overflow, 8 underflow).
int raised()
{
	int f = std::fetestexcept(FE_ALL_EXCEPT);
	return (f & FE_INVALID ? 1 : 0) | (f & FE_DIVBYZERO ? 2 : 0) | (f & FE_OVERFLOW ? 4 : 0) |
		(f & FE_UNDERFLOW ? 8 : 0);
}

// The ulps by which got is off v, in the type of digits and emin.
double ulps(double got, mpfr_srcptr v, int digits, int emin)
{
	if (std::isnan(got) || mpfr_nan_p(v))
		return std::isnan(got) && mpfr_nan_p(v) ? 0 : 1e9;
	// Infinite, or past the type's range (MPFR's exponents reach further).
	double vd = digits == 24 ? mpfr_get_flt(v, MPFR_RNDN) : mpfr_get_d(v, MPFR_RNDN);
	if (std::isinf(got) || std::isinf(vd))
		return got == vd ? 0 : 1e9;
	mpfr_t d;
	mpfr_init2(d, prec);
	mpfr_sub_d(d, v, got, MPFR_RNDN);
	mpfr_abs(d, d, MPFR_RNDN);
	// MPFR's significand lies in [1/2, 1), so 1 has exponent 1 and e = 0; a double's error there
	// is scaled by 2^52. Below the least normal e stays at emin, as subnormals share one spacing.
	long e = mpfr_zero_p(v) ? emin : mpfr_get_exp(v) - 1;
	if (e < emin)
		e = emin;
	mpfr_mul_2si(d, d, digits - 1 - e, MPFR_RNDN);
	double r = mpfr_get_d(d, MPFR_RNDU);
	mpfr_clear(d);
	return r;
}

void emit(const char *args, mpfr_srcptr v, double hi, double got, int err, int flags, int digits, int emin,
	bool exact)
{
	mpfr_t r;
	mpfr_init2(r, prec);
	mpfr_sub_d(r, v, hi, MPFR_RNDN);
	// With hi infinite the difference is infinite or NaN, so the rest is written as 0.
	double lo = mpfr_nan_p(v) || std::isinf(hi) ? 0 : mpfr_get_d(r, MPFR_RNDN);
	mpfr_clear(r);
	double bound = 0;
	if (!exact) {
		// Rounds up to a tenth with at least 0.05 to spare: 1.23 ulps gives ceil(12.8) / 10 = 1.3,
		// and 1.28 gives 1.4.
		bound = std::ceil(ulps(got, v, digits, emin) * 10 + 0.5) / 10;
		bound = bound < 1 ? 1 : bound;
	}
	std::printf("{%s, {%s, %s, %g, %d, %d}},\n", args, lit(hi), lit(lo), bound, err, flags);
}

}

namespace {

// A type's MPFR conversions and its precision.
void set(mpfr_ptr a, double x) { mpfr_set_d(a, x, MPFR_RNDN); }
void set(mpfr_ptr a, float x) { mpfr_set_flt(a, x, MPFR_RNDN); }
double nearest(mpfr_srcptr v, double) { return mpfr_get_d(v, MPFR_RNDN); }
double nearest(mpfr_srcptr v, float) { return mpfr_get_flt(v, MPFR_RNDN); }
template <class T> constexpr int digits = sizeof(T) == sizeof(float) ? 24 : 53;
template <class T> constexpr int emin = sizeof(T) == sizeof(float) ? -126 : -1022;

template <class T> void one(mfn1 f, T (*g)(T), T x, bool exact)
{
	mpfr_t a, v;
	mpfr_inits2(prec, a, v, (mpfr_ptr)nullptr);
	set(a, x);
	f(v, a, MPFR_RNDN);
	// Must come after f, whose own work may leave flags or errno set.
	start();
	T got = g(x);
	// Read before emit, whose conversions and printing could change both.
	int flags = raised(), err = errno;
	emit(lit(x), v, nearest(v, x), got, err, flags, digits<T>, emin<T>, exact);
	mpfr_clears(a, v, (mpfr_ptr)nullptr);
}

template <class T> void two(mfn2 f, T (*g)(T, T), T x, T y, bool exact)
{
	mpfr_t a, b, v;
	mpfr_inits2(prec, a, b, v, (mpfr_ptr)nullptr);
	set(a, x);
	set(b, y);
	f(v, a, b, MPFR_RNDN);
	start();
	T got = g(x, y);
	int flags = raised(), err = errno;
	char args[96];
	std::snprintf(args, sizeof args, "%s, %s", lit(x), lit(y));
	emit(args, v, nearest(v, x), got, err, flags, digits<T>, emin<T>, exact);
	mpfr_clears(a, b, v, (mpfr_ptr)nullptr);
}

}

void row(mfn1 f, double (*g)(double), double x, bool exact) { one(f, g, x, exact); }
void row(mfn1 f, float (*g)(float), float x, bool exact) { one(f, g, x, exact); }
void row(mfn2 f, double (*g)(double, double), double x, double y, bool exact) { two(f, g, x, y, exact); }
void row(mfn2 f, float (*g)(float, float), float x, float y, bool exact) { two(f, g, x, y, exact); }

std::vector<double> edges()
{
	double e[] = {0.0, 0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp1023, INFINITY, 1, 0.5};
	std::vector<double> v;
	for (double x : e) {
		v.push_back(x);
		v.push_back(-x);
	}
	v.push_back(NAN);
	return v;
}

std::vector<double> spread(unsigned seed, unsigned n, double lo, double hi, bool negative)
{
	std::mt19937_64 r(seed);
	std::uniform_real_distribution<double> u(std::log2(lo), std::log2(hi));
	std::vector<double> v;
	for (unsigned i = 0; i < n; ++i) {
		double x = std::exp2(u(r));
		// The sign takes a draw of its own only where negative, so changing that argument also
		// changes the magnitudes a seed gives.
		v.push_back(negative && (r() & 1) ? -x : x);
	}
	return v;
}

group::group(const char *name, void (*make)()) : name(name), make(make), next(groups) { groups = this; }

}

int main(int argc, char **argv)
{
	// Values far beyond double's range must stay finite and nonzero in MPFR, so that overflow and
	// underflow appear only on conversion to the result's type.
	mpfr_set_emin(mpfr_get_emin_min());
	mpfr_set_emax(mpfr_get_emax_max());
	for (gen::group *g = gen::groups; g; g = g->next)
		if (argc > 1 && !std::strcmp(argv[1], g->name))
			return g->make(), 0;
	std::fprintf(stderr, "gen GROUP: no such group\n");
	return 1;
}
