// SPDX-License-Identifier: MIT
// The exact functions in double and float: each row's result bit for bit
// and glibc's errno. A row names its function; the second results of
// frexp, modf and remquo are rows of their own (frexp_e, modf_i, remquo_q).
#include "judge.hpp"

extern "C" {
using d = double;
using f = float;
d sqrt(d);
f sqrtf(f);
d fma(d, d, d);
f fmaf(f, f, f);
d fmod(d, d), remainder(d, d), drem(d, d), remquo(d, d, int *), fmax(d, d), fmin(d, d), fdim(d, d);
f fmodf(f, f), remainderf(f, f), dremf(f, f), remquof(f, f, int *), fmaxf(f, f), fminf(f, f), fdimf(f, f);
// nexttoward's second argument is long double even in the double and float forms, so a call with
// r.y converts it first. With binary128 that takes helper routines, which is why its entries below
// are conditional.
d copysign(d, d), nextafter(d, d), nexttoward(d, long double);
f copysignf(f, f), nextafterf(f, f), nexttowardf(f, long double);
d ceil(d), floor(d), trunc(d), round(d), rint(d), nearbyint(d), logb(d), fabs(d), significand(d);
f ceilf(f), floorf(f), truncf(f), roundf(f), rintf(f), nearbyintf(f), logbf(f), fabsf(f), significandf(f);
d frexp(d, int *), modf(d, d *), ldexp(d, int), scalbn(d, int), scalbln(d, long), nan(const char *);
f frexpf(f, int *), modff(f, f *), ldexpf(f, int), scalbnf(f, int), scalblnf(f, long), nanf(const char *);
// long has 32 or 64 bits by the ABI, so one row can have two right answers for these; the long
// long forms below have one.
long lrint(d), lround(d), lrintf(f), lroundf(f);
long long llrint(d), llround(d), llrintf(f), llroundf(f);
int ilogb(d), __fpclassify(d), __signbit(d), __isinf(d), __isnan(d), __finite(d), __issignaling(d);
int ilogbf(f), __fpclassifyf(f), __signbitf(f), __isinff(f), __isnanf(f), __finitef(f), __issignalingf(f);
int isinf(d), isnan(d), finite(d), isinff(f), isnanf(f), finitef(f);
}

namespace {

// The arguments are kept as double for the float functions too: widening a float is exact, so the
// cast back in the macros restores the same float. n is the exponent for ldexp, scalbn and
// scalbln.
struct row {
	const char *fn;
	double x, y, z;
	long n;
	judge::want w;
};

const row rows[] = {
#include "exact.inc"
};

// A function: its result as a double (exact for a float), or an integer.
struct entry {
	const char *name;
	// Just one of real and whole is set in an entry, and check picks the way of judging by which
	// it is.
	double (*real)(const row &);
	long long (*whole)(const row &);
	// single has the result judged as a float; narrow marks a result of type long, whose expected
	// value depends on the width of long.
	bool single, narrow;
};

// The lambda captures nothing, so it converts to the plain function pointer of the entry. The cast
// to void is for expressions that use no argument, such as nan("").
#define R(name, e) {#name, [](const row &r) -> double { (void)r; return e; }, nullptr, false, false}
// The float forms see x, y and z already cast. Each is cast to void since most expressions use
// only some of them.
#define RF(name, e) {#name, [](const row &r) -> double { float x = static_cast<float>(r.x), y = static_cast<float>(r.y), z = static_cast<float>(r.z); (void)x, (void)y, (void)z; return e; }, nullptr, true, false}
#define W(name, e) {#name, nullptr, [](const row &r) -> long long { return e; }, false, false}
#define WF(name, e) {#name, nullptr, [](const row &r) -> long long { float x = static_cast<float>(r.x); return e; }, true, false}
// Those whose result is a long: where it has 32 bits, LONG_MIN past them.
#define L(name, e) {#name, nullptr, [](const row &r) -> long long { return e; }, false, true}
// As WF, but with narrow set, for lrintf and lroundf.
#define LF(name, e) {#name, nullptr, [](const row &r) -> long long { float x = static_cast<float>(r.x); return e; }, true, true}

// The BSD names and glibc's must agree: -99 where they do not.
long long same(int a, int b) { return a == b ? a : -99; }

// The names must be spelled as the rows spell them, as check finds an entry by its text. Functions
// with a second result have an inner lambda, called on the spot, to hold the variable it is stored
// in. A comma outside parentheses would split the macro's argument, so each declares one variable.
// __signbit may return any nonzero value for a set sign, so it is reduced to 0 or 1.
const entry entries[] = {
	R(sqrt, sqrt(r.x)), RF(sqrtf, sqrtf(x)),
	R(fma, fma(r.x, r.y, r.z)), RF(fmaf, fmaf(x, y, z)),
	R(fmod, fmod(r.x, r.y)), RF(fmodf, fmodf(x, y)),
	R(remainder, remainder(r.x, r.y)), RF(remainderf, remainderf(x, y)),
	R(drem, drem(r.x, r.y)), RF(dremf, dremf(x, y)),
	R(remquo, [&] { int q; return remquo(r.x, r.y, &q); }()),
	RF(remquof, [&] { int q; return remquof(x, y, &q); }()),
	R(remquo_q, [&] { int q; remquo(r.x, r.y, &q); return q; }()),
	RF(remquo_qf, [&] { int q; remquof(x, y, &q); return static_cast<float>(q); }()),
	R(fmax, fmax(r.x, r.y)), RF(fmaxf, fmaxf(x, y)),
	R(fmin, fmin(r.x, r.y)), RF(fminf, fminf(x, y)),
	R(fdim, fdim(r.x, r.y)), RF(fdimf, fdimf(x, y)),
	R(copysign, copysign(r.x, r.y)), RF(copysignf, copysignf(x, y)),
	R(nextafter, nextafter(r.x, r.y)), RF(nextafterf, nextafterf(x, y)),
// Not where binary128's arithmetic does not link (no libgcc; SPARC's and
// Alpha's helpers, the C library's).
#if __LDBL_MANT_DIG__ != 113 || (defined(CONSOLE_LIBGCC) && !defined(__sparc__) && !defined(__alpha__))
	R(nexttoward, nexttoward(r.x, r.y)), RF(nexttowardf, nexttowardf(x, y)),
#endif
	R(ceil, ceil(r.x)), RF(ceilf, ceilf(x)),
	R(floor, floor(r.x)), RF(floorf, floorf(x)),
	R(trunc, trunc(r.x)), RF(truncf, truncf(x)),
	R(round, round(r.x)), RF(roundf, roundf(x)),
	R(rint, rint(r.x)), RF(rintf, rintf(x)),
	R(nearbyint, nearbyint(r.x)), RF(nearbyintf, nearbyintf(x)),
	R(logb, logb(r.x)), RF(logbf, logbf(x)),
	R(fabs, fabs(r.x)), RF(fabsf, fabsf(x)),
	R(significand, significand(r.x)), RF(significandf, significandf(x)),
	R(frexp, [&] { int e; return frexp(r.x, &e); }()),
	RF(frexpf, [&] { int e; return frexpf(x, &e); }()),
	W(frexp_e, [&] { int e; frexp(r.x, &e); return e; }()),
	WF(frexp_ef, [&] { int e; frexpf(x, &e); return e; }()),
	R(modf, [&] { double i; return modf(r.x, &i); }()),
	RF(modff, [&] { float i; return modff(x, &i); }()),
	R(modf_i, [&] { double i; modf(r.x, &i); return i; }()),
	RF(modf_if, [&] { float i; modff(x, &i); return i; }()),
	R(ldexp, ldexp(r.x, static_cast<int>(r.n))), RF(ldexpf, ldexpf(x, static_cast<int>(r.n))),
	R(scalbn, scalbn(r.x, static_cast<int>(r.n))), RF(scalbnf, scalbnf(x, static_cast<int>(r.n))),
	R(scalbln, scalbln(r.x, r.n)), RF(scalblnf, scalblnf(x, r.n)),
	R(nan, nan("")), RF(nanf, nanf("")),
	L(lrint, lrint(r.x)), LF(lrintf, lrintf(x)),
	W(llrint, llrint(r.x)), WF(llrintf, llrintf(x)),
	L(lround, lround(r.x)), LF(lroundf, lroundf(x)),
	W(llround, llround(r.x)), WF(llroundf, llroundf(x)),
	W(ilogb, ilogb(r.x)), WF(ilogbf, ilogbf(x)),
	W(__fpclassify, __fpclassify(r.x)), WF(__fpclassifyf, __fpclassifyf(x)),
	W(__signbit, __signbit(r.x) != 0), WF(__signbitf, __signbitf(x) != 0),
	W(__isinf, same(__isinf(r.x), isinf(r.x))), WF(__isinff, same(__isinff(x), isinff(x))),
	W(__isnan, same(__isnan(r.x), isnan(r.x))), WF(__isnanf, same(__isnanf(x), isnanf(x))),
	W(__finite, same(__finite(r.x), finite(r.x))), WF(__finitef, same(__finitef(x), finitef(x))),
	W(__issignaling, __issignaling(r.x)), WF(__issignalingf, __issignalingf(x)),
};

#if __LDBL_MANT_DIG__ == 53
// Where long double is double, its functions take the double rows.
using ld = long double;
extern "C" {
ld sqrtl(ld), fmal(ld, ld, ld), fmodl(ld, ld), remainderl(ld, ld), dreml(ld, ld), remquol(ld, ld, int *);
ld fmaxl(ld, ld), fminl(ld, ld), fdiml(ld, ld), copysignl(ld, ld), nextafterl(ld, ld), nexttowardl(ld, ld);
ld ceill(ld), floorl(ld), truncl(ld), roundl(ld), rintl(ld), nearbyintl(ld), logbl(ld), fabsl(ld), significandl(ld);
ld frexpl(ld, int *), modfl(ld, ld *), ldexpl(ld, int), scalbnl(ld, int), scalblnl(ld, long), nanl(const char *);
long lrintl(ld), lroundl(ld);
long long llrintl(ld), llroundl(ld);
int ilogbl(ld), __fpclassifyl(ld), __signbitl(ld), __isinfl(ld), __isnanl(ld), __finitel(ld), __issignalingl(ld);
int isinfl(ld), isnanl(ld), finitel(ld);
}

// Each name is a row's name with l after it, so the second results become remquo_ql, frexp_el and
// modf_il. R returns double, which holds these results exactly as the formats are the same.
const entry longs[] = {
	R(sqrtl, sqrtl(r.x)), R(fmal, fmal(r.x, r.y, r.z)), R(fmodl, fmodl(r.x, r.y)),
	R(remainderl, remainderl(r.x, r.y)), R(dreml, dreml(r.x, r.y)),
	R(remquol, [&] { int q; return remquol(r.x, r.y, &q); }()),
	R(remquo_ql, [&] { int q; remquol(r.x, r.y, &q); return q; }()),
	R(fmaxl, fmaxl(r.x, r.y)), R(fminl, fminl(r.x, r.y)), R(fdiml, fdiml(r.x, r.y)),
	R(copysignl, copysignl(r.x, r.y)), R(nextafterl, nextafterl(r.x, r.y)), R(nexttowardl, nexttowardl(r.x, r.y)),
	R(ceill, ceill(r.x)), R(floorl, floorl(r.x)), R(truncl, truncl(r.x)), R(roundl, roundl(r.x)),
	R(rintl, rintl(r.x)), R(nearbyintl, nearbyintl(r.x)), R(logbl, logbl(r.x)), R(fabsl, fabsl(r.x)),
	R(significandl, significandl(r.x)),
	R(frexpl, [&] { int e; return frexpl(r.x, &e); }()),
	W(frexp_el, [&] { int e; frexpl(r.x, &e); return e; }()),
	R(modfl, [&] { ld i; return modfl(r.x, &i); }()),
	R(modf_il, [&] { ld i; modfl(r.x, &i); return i; }()),
	R(ldexpl, ldexpl(r.x, static_cast<int>(r.n))), R(scalbnl, scalbnl(r.x, static_cast<int>(r.n))),
	R(scalblnl, scalblnl(r.x, r.n)), R(nanl, nanl("")),
	L(lrintl, lrintl(r.x)), W(llrintl, llrintl(r.x)), L(lroundl, lroundl(r.x)), W(llroundl, llroundl(r.x)),
	W(ilogbl, ilogbl(r.x)), W(__fpclassifyl, __fpclassifyl(r.x)), W(__signbitl, __signbitl(r.x) != 0),
	W(__isinfl, same(__isinfl(r.x), isinfl(r.x))), W(__isnanl, same(__isnanl(r.x), isnanl(r.x))),
	W(__finitel, same(__finitel(r.x), finitel(r.x))), W(__issignalingl, __issignalingl(r.x)),
};
#endif

bool is(const char *a, const char *b)
{
	// Stops at the first difference or at the end of a. For "fma" and "fmax" it stops at a's zero
	// byte against 'x', so a prefix is not taken as equal.
	while (*a && *a == *b)
		++a, ++b;
	return *a == *b;
}

// The rows through a table of functions; suffix: the functions' names are
// the rows' with it (the float rows have none such and are passed by).
void check(const entry *table, const entry *end, const char *suffix)
{
	// e stays at the last entry found, so consecutive rows of one function need no new search.
	const entry *e = table;
	// A judge::every above 1 takes only a sample of the rows.
	for (unsigned i = 0; i < sizeof rows / sizeof *rows; i += judge::every) {
		const row &r = rows[i];
		char name[32];
		unsigned k = 0;
		// At most 24 characters of the row's name are copied, which leaves 8 bytes of name for the
		// suffix and the zero byte.
		for (const char *c = r.fn; *c && k < 24; ++c)
			name[k++] = *c;
		for (const char *c = suffix; *c; ++c)
			name[k++] = *c;
		name[k] = 0;
		if (!is(e->name, name))
			for (e = table; e != end && !is(e->name, name); ++e)
				;
		// A missing entry is excused in two cases: with a suffix, where a float row such as sqrtf
		// would ask for sqrtfl, and for the nexttoward pair, whose entries may be compiled out.
		if (e == end && (*suffix || is(r.fn, "nexttoward") || is(r.fn, "nexttowardf"))) {
			// e must go back to a real entry before the next row, since the comparison above reads
			// e->name and end points past the table.
			e = table;
			continue;
		}
		// Any other unknown name is reported as a failure, so a row without a function cannot pass
		// unnoticed.
		if (e == end) {
			judge::same(r.fn, false, r.x, r.y, 0, 0);
			e = table;
			continue;
		}
		// The math functions set errno on an error but do not clear it on success, so a value left
		// by an earlier row would be judged as this one's.
		judge::err() = 0;
		// A copy, as the expected integer may be changed below for this ABI; the real results are
		// judged against r.w itself.
		judge::want w = r.w;
		// With a 32-bit long, an expected 2147483647 stays, while 2147483648 or -0x1p63 becomes
		// -0x1p31. The test is written as a negation so that a NaN, which fails both comparisons,
		// is replaced too.
		if (e->narrow && sizeof(long) < 8 && !(w.hi >= -0x1p31 && w.hi < 0x1p31))
			w.hi = -0x1p31;
#if !defined(__i386__) && !defined(__x86_64__) && !defined(__m68k__)
		// The rows are x86's: glibc's FP_ILOGB0 and FP_ILOGBNAN differ here.
		if (name[0] == 'i' && name[1] == 'l' && (r.x == 0 || r.x != r.x))
			w.hi = r.x == 0 ? -2147483647 : 2147483647;
#endif
		// The call is made while the arguments are evaluated, so errno is already set when the
		// judge runs. For a single entry the cast back to float is exact, as real only widened a
		// float.
		if (e->whole)
			judge::integer(r.fn, e->whole(r), w, r.x);
		else if (e->single)
			judge::result(r.fn, static_cast<float>(e->real(r)), r.w, r.x, r.y, 2);
		else
			judge::result(r.fn, e->real(r), r.w, r.x, r.y, 2);
	}
}

void run() { check(entries, entries + sizeof entries / sizeof *entries, ""); }
judge::group g("exact", run);

#if __LDBL_MANT_DIG__ == 53
// The same rows again, through the second table: the suffix turns sqrt into sqrtl.
void run_long() { check(longs, longs + sizeof longs / sizeof *longs, "l"); }
judge::group gl("exactl", run_long);
#endif

}
