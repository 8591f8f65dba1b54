// SPDX-License-Identifier: MIT
// The exact functions' long double rows, from glibc in the ABI's own format:
// a program of its own (no MPFR: these results are exact, glibc's the only
// right ones), built for each format and run where glibc runs it:
//   g++ -O1 -DEXACTL -o exactl tests/math/gen/exactl.cpp && ./exactl >tests/math/exactl-x87.inc
//   aarch64-linux-gnu-g++ -static -O1 -DEXACTL ... ; qemu-aarch64 ./exactl >tests/math/exactl-binary128.inc
//   m68k-linux-gnu-g++ -static -O1 -DEXACTL ... ; qemu-m68k ./exactl >tests/math/exactl-m68k.inc
// A row: the function, its arguments x, y, z (long double) and n, the
// result and errno.
#ifdef EXACTL
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using ld = long double;

const char *lit(ld x)
{
	static char b[4][64];
	static int i;
	char *s = b[i++ & 3];
	if (std::isnan(x))
		std::snprintf(s, 64, "%s__builtin_nanl(\"\")", std::signbit(x) ? "-" : "");
	else if (std::isinf(x))
		std::snprintf(s, 64, "%s__builtin_infl()", x < 0 ? "-" : "");
	else
		std::snprintf(s, 64, "%LaL", x);
	return s;
}

void out(const char *fn, ld x, ld y, ld z, long n, ld r, int err)
{
	std::printf("{\"%s\", %s, %s, %s, %ld, %s, %d},\n", fn, lit(x), lit(y), lit(z), n, lit(r), err);
}

#define ONE(f, e)                                                                                                      \
	do {                                                                                                           \
		errno = 0;                                                                                             \
		ld r_ = (e);                                                                                           \
		out(f, x, 0, 0, 0, r_, errno);                                                                            \
	} while (0)
#define TWO(f, e)                                                                                                      \
	do {                                                                                                           \
		errno = 0;                                                                                             \
		ld r_ = (e);                                                                                           \
		out(f, x, y, 0, 0, r_, errno);                                                                            \
	} while (0)

// A seeded spread of values of the format's full precision.
std::vector<ld> spread(unsigned seed, int n, int lo, int hi)
{
	std::vector<ld> v;
	unsigned long long s = seed * 0x9e3779b97f4a7c15ull;
	auto next = [&] {
		s ^= s << 13, s ^= s >> 7, s ^= s << 17;
		return s;
	};
	for (int i = 0; i < n; ++i) {
		ld m = ld(next() >> 11) + ld(next() >> 11) * 0x1p-53L + ld(next() >> 11) * 0x1p-106L;
		ld x = std::ldexp(m * 0x1p-53L, lo + int(next() % unsigned(hi - lo + 1)));
		v.push_back(next() & 1 ? -x : x);
	}
	return v;
}

std::vector<ld> edges()
{
	std::vector<ld> v;
	for (ld e : {ld(0), LDBL_TRUE_MIN, LDBL_MIN, LDBL_MAX, ld(INFINITY), ld(1), ld(0.5), ld(1.5), ld(2.5),
		     std::nextafter(ld(0.5), ld(0)), std::nextafter(ld(1), ld(2)), std::ldexp(ld(1), LDBL_MANT_DIG - 1) + ld(0.5),
		     std::ldexp(ld(1), 63), std::nextafter(std::ldexp(ld(1), 63), ld(0)), std::ldexp(ld(1), 31),
		     std::nextafter(LDBL_MIN, ld(0))}) {
		v.push_back(e);
		v.push_back(-e);
	}
	v.push_back(ld(NAN));
	return v;
}

void fused(ld x, ld y, ld z)
{
	errno = 0;
	ld r = fmal(x, y, z);
	out("fmal", x, y, z, 0, r, errno);
}

void one(ld x)
{
	int e;
	ld i;
	ONE("sqrtl", sqrtl(x));
	ONE("ceill", ceill(x));
	ONE("floorl", floorl(x));
	ONE("truncl", truncl(x));
	ONE("roundl", roundl(x));
	ONE("rintl", rintl(x));
	ONE("nearbyintl", nearbyintl(x));
	ONE("logbl", logbl(x));
	ONE("fabsl", fabsl(x));
	ONE("significandl", significandl(x));
	ONE("frexpl", frexpl(x, &e));
	ONE("frexp_el", (frexpl(x, &e), e));
	ONE("modfl", modfl(x, &i));
	ONE("modf_il", (modfl(x, &i), i));
	ONE("lrintl", ld(lrintl(x)));
	ONE("llrintl", ld(llrintl(x)));
	ONE("lroundl", ld(lroundl(x)));
	ONE("llroundl", ld(llroundl(x)));
	ONE("ilogbl", ld(ilogbl(x)));
	ONE("__fpclassifyl", ld(__fpclassifyl(x)));
	ONE("__signbitl", ld(__signbitl(x) != 0));
	ONE("__isinfl", ld(__isinfl(x)));
	ONE("__isnanl", ld(__isnanl(x) != 0));
	ONE("__finitel", ld(__finitel(x)));
	ONE("__issignalingl", ld(__issignalingl(x)));
}

// ldexpl and the scalbn pair, for the edges and a few of the spread.
void scaled(ld x)
{
	for (long n : {0L, 1L, -1L, 5L, 100L, -16400L, -16446L, -16494L, 16384L, 40000L, -40000L, long(INT_MAX), long(INT_MIN)}) {
		errno = 0;
		ld r = ldexpl(x, int(n));
		out("ldexpl", x, 0, 0, n, r, errno);
		errno = 0;
		r = scalbnl(x, int(n));
		out("scalbnl", x, 0, 0, n, r, errno);
		errno = 0;
		r = scalblnl(x, n);
		out("scalblnl", x, 0, 0, n, r, errno);
	}
}

void two(ld x, ld y)
{
	int q;
	TWO("fmodl", fmodl(x, y));
	TWO("remainderl", remainderl(x, y));
	TWO("dreml", dreml(x, y));
	TWO("remquol", remquol(x, y, &q));
	// Its quotient is undefined where the remainder is NaN.
	if (std::isfinite(x) && std::isfinite(y) && y != 0)
		TWO("remquo_ql", (remquol(x, y, &q), q));
	TWO("fmaxl", fmaxl(x, y));
	TWO("fminl", fminl(x, y));
	TWO("fdiml", fdiml(x, y));
	TWO("copysignl", copysignl(x, y));
	TWO("nextafterl", nextafterl(x, y));
	TWO("nexttowardl", nexttowardl(x, y));
	// Toward a long double: from x as a double and as a float.
	double xd = double(x);
	float xf = float(x);
	if (ld(xd) == x || std::isnan(x))
		TWO("nexttoward", nexttoward(xd, y));
	if (ld(xf) == x || std::isnan(x))
		TWO("nexttowardf", nexttowardf(xf, y));
}

}

int main()
{
	std::vector<ld> e = edges();
	for (ld x : e)
		one(x), scaled(x);
	for (ld x : spread(1, 40, -40, 70))
		one(x);
	for (ld x : spread(2, 10, -16440, 16380))
		one(x), scaled(x);
	std::vector<ld> pick = {ld(0), ld(-0.0), LDBL_TRUE_MIN, LDBL_MIN, LDBL_MAX, ld(INFINITY), ld(1), ld(3), ld(-7.5), ld(NAN)};
	for (ld x : pick)
		for (ld y : pick)
			two(x, y), two(-x, y);
	std::vector<ld> a = spread(3, 60, -20, 20), b = spread(4, 60, -20, 20), c = spread(5, 40, -16000, 16000);
	for (unsigned i = 0; i < a.size(); ++i) {
		two(a[i], b[i]);
		two(b[i] * ld(2 * i + 1) / 2, b[i]);
		two(a[i], std::nextafter(a[i], ld(0)));
	}
	for (unsigned i = 0; i + 1 < c.size(); i += 2)
		two(c[i], c[i + 1]);
	errno = 0;
	out("nanl", 0, 0, 0, 0, nanl(""), 0);
	// fmal: the edges, then products against addends that cancel them or
	// sit half an ulp off, near overflow and among the denormals.
	for (ld x : pick)
		for (ld z : {ld(0), ld(-0.0), ld(1), LDBL_TRUE_MIN, ld(INFINITY), ld(NAN)})
			fused(x, ld(3), z), fused(x, ld(-0.5), z);
	std::vector<ld> f = spread(6, 240, -40, 40);
	for (unsigned i = 0; i + 2 < f.size(); i += 3) {
		ld x = f[i], y = f[i + 1], z = f[i + 2];
		fused(x, y, z);
		fused(x, y, -(x * y));
		fused(x, y, -(x * y) * (1 + LDBL_EPSILON));
		fused(x, y, x * y * LDBL_EPSILON / 2);
		fused(x * 0x1p-8000L, y * 0x1p-8400L, z * 0x1p-16420L);
		fused(x * 0x1p16000L, y * 0x1p300L, -z);
	}
	fused(1 + LDBL_EPSILON, 1 - LDBL_EPSILON, -1);
}
#endif
