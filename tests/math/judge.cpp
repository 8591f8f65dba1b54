// SPDX-License-Identifier: MIT
// The judge, and the runner: math-check [EVERY [GROUP]].
#include "judge.hpp"
#if __has_include(<fenv.h>)
#include <fenv.h>
#endif

extern "C" int printf(const char *, ...);
extern "C" unsigned long strtoul(const char *, char **, int);
extern "C" int strcmp(const char *, const char *);

namespace judge {

unsigned every = 1;
namespace {
group *groups;
unsigned passed, failed;

int &error() { return *__errno_location(); }

#if defined FE_INVALID && defined FE_DIVBYZERO && defined FE_OVERFLOW && defined FE_UNDERFLOW
#define JUDGE_FLAGS 1
constexpr int excepts = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
// The exceptions raised, in the rows' code.
int raised()
{
	int f = fetestexcept(excepts);
	return (f & FE_INVALID ? 1 : 0) | (f & FE_DIVBYZERO ? 2 : 0) | (f & FE_OVERFLOW ? 4 : 0) |
		(f & FE_UNDERFLOW ? 8 : 0);
}
// Whether the unit keeps the flags: an operation's raised and cleared.
bool kept()
{
	volatile double one = 1, zero = 0, r;
	feclearexcept(excepts);
	r = one / zero;
	(void)r;
	bool ok = fetestexcept(excepts) == FE_DIVBYZERO;
	feclearexcept(excepts);
	return ok && fetestexcept(excepts) == 0;
}
// Whether an operation on a quiet NaN raises FE_INVALID.
bool signals()
{
	volatile double n = __builtin_nan(""), r;
	feclearexcept(excepts);
	r = n + 1;
	(void)r;
	bool s = fetestexcept(FE_INVALID) != 0;
	feclearexcept(excepts);
	return s;
}
#else
int raised() { return 0; }
bool kept() { return false; }
bool signals() { return false; }
#endif
bool judged;

// The exceptions raised (got) against the row's, for a result of
// magnitude mag in a type whose least normal is least.
bool flags(int got, const want &w, double mag, double least)
{
	if (!judged || w.flags < 0)
		return true;
	if ((got & 7) != (w.flags & 7) || (w.flags & 8 && !(got & 8)))
		return false;
	return !(got & 8) || w.flags & 8 || mag <= least;
}

using u64 = unsigned long long;
u64 bits(double x) { return __builtin_bit_cast(u64, x); }
double pow2(int n) { return __builtin_bit_cast(double, static_cast<u64>(n + 1023) << 52); }

// Whether the tables' NaN, the compiler's quiet one, signals on this unit
// (qemu's sh4 takes it so): then an argument of it rightly raises
// FE_INVALID, and its row's flags are not judged.
bool nan_signals;
bool signalling(double x, double y)
{
	auto nan = [](double v) { return (bits(v) & ~(1ull << 63)) > 0x7ffull << 52; };
	return nan_signals && (nan(x) || nan(y));
}

// The error of got in ulps of the exact value hi + lo, where an ulp is that
// of the type whose precision is digits and least normal exponent emin.
double ulps(double got, const want &w, int digits, int emin)
{
	if (got != got || w.hi != w.hi)
		return got != got && w.hi != w.hi ? 0 : 1e9;
	if (__builtin_isinf(w.hi) || __builtin_isinf(got) || (w.hi == 0 && w.lo == 0))
		return bits(got) == bits(w.hi) ? 0 : 1e9;
	// A zero for a tiny exact value: its sign must be the value's.
	if (got == 0 && __builtin_signbit(got) != __builtin_signbit(w.hi + w.lo))
		return 1e9;
	// By the bits alone: frexp and ldexp are under test.
	double v = w.hi != 0 ? w.hi : w.lo;
	int e = static_cast<int>(bits(v) >> 52 & 0x7ff) - 1023;
	e = e < emin ? emin : e;
	int k = digits - 1 - e;
	double d = (got - w.hi) - w.lo;
	d = d * pow2(k / 2) * pow2(k - k / 2);
	return d < 0 ? -d : d;
}

void verdict(bool ok, const char *fn, double got, int f, const want &w, double x, double y, int args)
{
	if (ok) {
		++passed;
		return;
	}
	++failed;
	printf("FAIL %s(%a", fn, x);
	if (args > 1)
		printf(", %a", y);
	printf(") = %a errno %d flags %d, want %a + %a within %g ulp, errno %d flags %d\n", got,
		error(), f, w.hi, w.lo, static_cast<double>(w.bound), w.err, w.flags);
}

bool exact(double got, const want &w, double e)
{
	return w.bound == 0 ? bits(got) == bits(w.hi) || (got != got && w.hi != w.hi) : e <= w.bound;
}
}

void clear()
{
#ifdef JUDGE_FLAGS
	if (judged)
		feclearexcept(excepts);
#endif
}

void result(const char *fn, double got, const want &w, double x, double y, int args)
{
	int f = raised();
	bool ok = exact(got, w, ulps(got, w, 53, -1022)) && error() == w.err;
	verdict(ok && (signalling(x, y) || flags(f, w, __builtin_fabs(w.hi), 0x1p-1022)), fn, got, f, w, x, y, args);
}

void result(const char *fn, float got, const want &w, double x, double y, int args)
{
	int f = raised();
	bool ok = exact(got, w, ulps(got, w, 24, -126)) && error() == w.err;
	verdict(ok && (signalling(x, y) || flags(f, w, __builtin_fabs(w.hi), 0x1p-126)), fn, got, f, w, x, y, args);
}

// By 32-bit halves: no 64-bit conversion helper, which 32-bit ABIs
// without libgcc (riscv32) lack.
double as_double(long long v)
{
	u64 u = v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v);
	double d = static_cast<double>(static_cast<unsigned>(u >> 32)) * 0x1p32 + static_cast<double>(static_cast<unsigned>(u));
	return v < 0 ? -d : d;
}

void integer(const char *fn, long long got, const want &w, double x)
{
	int f = raised();
	double g = as_double(got);
	bool ok = g == w.hi && error() == w.err;
	verdict(ok && flags(f, w, 1, 0), fn, g, f, w, x, 0, 1);
}

void same(const char *fn, bool ok, double x, double y, double got, double want)
{
	verdict(ok, fn, got, raised(), {want, 0, 0, 0}, x, y, 2);
}

group::group(const char *name, void (*run)()) : name(name), run(run), next(groups) { groups = this; }

}

int main(int argc, char **argv)
{
	using namespace judge;
	if (argc > 1)
		every = static_cast<unsigned>(strtoul(argv[1], nullptr, 10));
	judged = kept();
	nan_signals = judged && signals();
	for (group *g = groups; g; g = g->next)
		if (argc < 3 || !strcmp(argv[2], g->name))
			g->run();
	printf("%u passed, %u failed\n", passed, failed);
	return failed != 0;
}
