// SPDX-License-Identifier: MIT
// The exact functions in long double, against glibc's results in the ABI's
// own format (gen/exactl.cpp made each table), bit for bit, and errno.
// Where long double is double, exact.cpp runs the double rows through them.
#include "judge.hpp"

#if (__LDBL_MANT_DIG__ == 64 && (defined(__i386__) || defined(__x86_64__) || defined(__m68k__))) || \
	(__LDBL_MANT_DIG__ == 113 && defined(CONSOLE_LIBGCC) && !defined(__sparc__) && !defined(__alpha__))
using ld = long double;

extern "C" {
ld sqrtl(ld), fmal(ld, ld, ld), ceill(ld), floorl(ld), truncl(ld), roundl(ld), rintl(ld), nearbyintl(ld), logbl(ld), fabsl(ld);
ld significandl(ld), frexpl(ld, int *), modfl(ld, ld *), ldexpl(ld, int), scalbnl(ld, int), scalblnl(ld, long);
ld fmodl(ld, ld), remainderl(ld, ld), dreml(ld, ld), remquol(ld, ld, int *), fmaxl(ld, ld), fminl(ld, ld);
ld fdiml(ld, ld), copysignl(ld, ld), nextafterl(ld, ld), nexttowardl(ld, ld), nanl(const char *);
double nexttoward(double, ld);
float nexttowardf(float, ld);
long lrintl(ld), lroundl(ld);
long long llrintl(ld), llroundl(ld);
int ilogbl(ld), __fpclassifyl(ld), __signbitl(ld), __isinfl(ld), __isnanl(ld), __finitel(ld), __issignalingl(ld);
int isinfl(ld), isnanl(ld), finitel(ld);
}

namespace {

struct row {
	const char *fn;
	ld x, y, z;
	long n;
	ld r;
	int err;
};

const row rows[] = {
#if __LDBL_MANT_DIG__ == 113
#include "exactl-binary128.inc"
#elif defined(__m68k__)
#include "exactl-m68k.inc"
};

// glibc's m68k fmal is not exact (fmal(0, -0.5, 1) is 1 - 2^-64 there):
// x87's rows, of the same precision, stand for it.
const row fused[] = {
#include "exactl-x87.inc"
#else
#include "exactl-x87.inc"
#endif
};

struct entry {
	const char *name;
	ld (*call)(const row &);
	bool narrow; // a long: where it has 32 bits, LONG_MIN past them
};

#define E(name, e) {#name, [](const row &r) -> ld { (void)r; return e; }, false}
#define L(name, e) {#name, [](const row &r) -> ld { return e; }, true}

// The BSD names and glibc's must agree: -99 where they do not.
int agree(int a, int b) { return a == b ? a : -99; }

const entry entries[] = {
	E(sqrtl, sqrtl(r.x)), E(fmal, fmal(r.x, r.y, r.z)), E(ceill, ceill(r.x)), E(floorl, floorl(r.x)), E(truncl, truncl(r.x)),
	E(roundl, roundl(r.x)), E(rintl, rintl(r.x)), E(nearbyintl, nearbyintl(r.x)), E(logbl, logbl(r.x)),
	E(fabsl, fabsl(r.x)), E(significandl, significandl(r.x)),
	E(frexpl, [&] { int e; return frexpl(r.x, &e); }()),
	E(frexp_el, [&] { int e; frexpl(r.x, &e); return e; }()),
	E(modfl, [&] { ld i; return modfl(r.x, &i); }()),
	E(modf_il, [&] { ld i; modfl(r.x, &i); return i; }()),
	L(lrintl, lrintl(r.x)), E(llrintl, llrintl(r.x)), L(lroundl, lroundl(r.x)), E(llroundl, llroundl(r.x)),
	E(ilogbl, ilogbl(r.x)), E(__fpclassifyl, __fpclassifyl(r.x)), E(__signbitl, __signbitl(r.x) != 0),
	E(__isinfl, agree(__isinfl(r.x), isinfl(r.x))), E(__isnanl, agree(__isnanl(r.x) != 0, isnanl(r.x) != 0)),
	E(__finitel, agree(__finitel(r.x), finitel(r.x))), E(__issignalingl, __issignalingl(r.x)),
	E(ldexpl, ldexpl(r.x, static_cast<int>(r.n))), E(scalbnl, scalbnl(r.x, static_cast<int>(r.n))),
	E(scalblnl, scalblnl(r.x, r.n)),
	E(fmodl, fmodl(r.x, r.y)), E(remainderl, remainderl(r.x, r.y)), E(dreml, dreml(r.x, r.y)),
	E(remquol, [&] { int q; return remquol(r.x, r.y, &q); }()),
	E(remquo_ql, [&] { int q; remquol(r.x, r.y, &q); return q; }()),
	E(fmaxl, fmaxl(r.x, r.y)), E(fminl, fminl(r.x, r.y)), E(fdiml, fdiml(r.x, r.y)),
	E(copysignl, copysignl(r.x, r.y)), E(nextafterl, nextafterl(r.x, r.y)), E(nexttowardl, nexttowardl(r.x, r.y)),
	E(nexttoward, nexttoward(static_cast<double>(r.x), r.y)),
	E(nexttowardf, nexttowardf(static_cast<float>(r.x), r.y)),
	E(nanl, nanl("")),
};

bool is(const char *a, const char *b)
{
	while (*a && *a == *b)
		++a, ++b;
	return *a == *b;
}

bool nan(ld x) { return x != x; }

#ifdef __m68k__
ld mag(ld x) { return x < 0 ? -x : x; }

// Where glibc's m68k results (under qemu) are not C's, nor the processor's
// own arithmetic's, the rows are passed by: the least normals and the
// denormals, which its frexpl, ilogbl and ldexpl scale as x87's and its
// arithmetic does not; the conversions out of range; remquol's quotient,
// the FPU's quotient byte; modfl's zero for a negative integer; frexpl at
// the largest; ilogbl(NaN); nextafterl's overflow, without ERANGE.
bool trusted(const row &r, const char *fn)
{
	const ld values[] = {r.x, r.y, r.z, r.r};
	for (ld v : values)
		if (v != 0 && mag(v) < 0x1p-16381L)
			return false;
	bool whole = fn[0] == 'l' && (fn[1] == 'r' || fn[1] == 'l');
	if (whole && !(mag(r.x) < 0x1p31L))
		return false;
	if (fn[0] == 'r' && fn[6] == '_')
		return false;
	if (fn[0] == 'm' && r.r == 0)
		return false;
	if (fn[0] == 'f' && fn[1] == 'r' && mag(r.x) > 0x1p16383L)
		return false;
	if (((fn[0] == 'l' && fn[1] == 'd') || (fn[0] == 's' && fn[1] == 'c')) && r.n < -16300)
		return false;
	if (fn[0] == 'n' && (r.r == r.x || r.r == -r.x) && r.r - r.r != 0)
		return false;
	return !(fn[0] == 'i' && nan(r.x));
}
#endif

// The rows of a table, through the entries (on m68k, fmal's alone or all
// but fmal's).
void check(const row *table, unsigned count, bool fma)
{
	const entry *e = entries, *end = entries + sizeof entries / sizeof *entries;
	for (unsigned i = 0; i < count; i += judge::every) {
		const row &r = table[i];
#ifdef __m68k__
		if (is(r.fn, "fmal") != fma)
			continue;
#else
		(void)fma;
#endif
		if (!is(e->name, r.fn))
			for (e = entries; e != end && !is(e->name, r.fn); ++e)
				;
		if (e == end) {
			judge::same(r.fn, false, 0, 0, 0, 0);
			e = entries;
			continue;
		}
		ld want = r.r;
		if (e->narrow && sizeof(long) < 8 && !(want >= -0x1p31L && want < 0x1p31L))
			want = -0x1p31L;
#ifdef __m68k__
		if (!trusted(r, e->name))
			continue;
#endif
		judge::err() = 0;
		ld got = e->call(r);
		bool ok = nan(got) ? nan(want) : got == want && __builtin_signbit(got) == __builtin_signbit(want);
		judge::same(r.fn, ok && judge::err() == r.err, static_cast<double>(r.x), static_cast<double>(r.y),
			static_cast<double>(got), static_cast<double>(want));
	}
}

void run()
{
	check(rows, sizeof rows / sizeof *rows, false);
#ifdef __m68k__
	check(fused, sizeof fused / sizeof *fused, true);
#endif
}

judge::group g("exactl", run);

}
#endif
