// SPDX-License-Identifier: MIT
// <fenv.h> on the unit itself: fenv-check CASE prints what each step of the
// case saw, flags by their letters (I invalid, Z divide by zero, O
// overflow, U underflow, X inexact), as glibc's own build of this source
// prints it.
#include <fenv.h>
#include <stdio.h>
#include <string.h>

namespace {

volatile double zero = 0, one = 1, three = 3, big = 0x1p1023, tiny = 0x1p-1022;

struct flag {
	int bit;
	char name;
};
const flag flags[] = {{FE_INVALID, 'I'}, {FE_DIVBYZERO, 'Z'}, {FE_OVERFLOW, 'O'},
	{FE_UNDERFLOW, 'U'}, {FE_INEXACT, 'X'}};

// The raised flags of e, as letters ("-" for none).
void show(const char *what, int e = FE_ALL_EXCEPT)
{
	char s[8], *p = s;
	int f = fetestexcept(e);
	for (const flag &x : flags)
		if (f & x.bit)
			*p++ = x.name;
	if (p == s)
		*p++ = '-';
	*p = 0;
	printf("%s %s\n", what, s);
}

struct mode {
	int value;
	const char *name;
};
const mode modes[] = {
	{FE_TONEAREST, "nearest"},
#ifdef FE_UPWARD
	{FE_UPWARD, "upward"},
#endif
#ifdef FE_DOWNWARD
	{FE_DOWNWARD, "downward"},
#endif
	{FE_TOWARDZERO, "towardzero"},
};

// Each mode set, read back, and on the results of a division and a sum.
void rounding()
{
	for (const mode &m : modes) {
		int r = fesetround(m.value);
		volatile double q = one / three, n = -one / three, s = one + 0x1p-60;
		printf("%s %d %s %a %a %a\n", m.name, r, fegetround() == m.value ? "read" : "lost",
			q, n, s);
	}
	fesetround(FE_TONEAREST);
	int r = fesetround(0x5a5a5a5a);
	printf("bad %s, %s\n", r ? "refused" : "taken",
		fegetround() == FE_TONEAREST ? "nearest kept" : "mode lost");
}

// Each exception raised by feraiseexcept, tested, cleared.
void raising()
{
	for (const flag &x : flags) {
		feclearexcept(FE_ALL_EXCEPT);
		int r = feraiseexcept(x.bit);
		char w[16];
		snprintf(w, sizeof w, "raise %c %d", x.name, r);
		show(w, x.bit);
		r = feclearexcept(x.bit);
		snprintf(w, sizeof w, "clear %c %d", x.name, r);
		show(w, x.bit);
	}
	int r = feraiseexcept(0);
	printf("raise none %d, clear none %d\n", r, feclearexcept(0));
}

// Each exception raised by the operation that raises it.
void operations()
{
	struct op {
		const char *name;
		double (*f)();
	};
	const op ops[] = {
		{"0/0", [] { return zero / zero; }},
		{"1/0", [] { return one / zero; }},
		{"max*max", [] { return big * big; }},
		{"min*min", [] { return tiny * tiny; }},
		{"1/3", [] { return one / three; }},
		{"1+1", [] { return one + one; }},
	};
	for (const op &o : ops) {
		feclearexcept(FE_ALL_EXCEPT);
		volatile double r = o.f();
		(void)r;
		show(o.name);
	}
	feclearexcept(FE_ALL_EXCEPT);
}

// The flags saved and put back by fegetexceptflag and fesetexceptflag.
void saved()
{
	fexcept_t f;
	feclearexcept(FE_ALL_EXCEPT);
	feraiseexcept(FE_DIVBYZERO | FE_INVALID);
	printf("get %d\n", fegetexceptflag(&f, FE_DIVBYZERO));
	feclearexcept(FE_ALL_EXCEPT);
	printf("set all %d\n", fesetexceptflag(&f, FE_ALL_EXCEPT));
	show("after");
	feclearexcept(FE_ALL_EXCEPT);
	printf("set inexact %d\n", fesetexceptflag(&f, FE_INEXACT));
	show("after");
	feclearexcept(FE_ALL_EXCEPT);
}

// Environments: saved with a mode and a flag, and put back; held and
// updated; and glibc's default.
void environment()
{
	fenv_t e;
	feclearexcept(FE_ALL_EXCEPT);
	fesetround(FE_TOWARDZERO);
	feraiseexcept(FE_INVALID);
	printf("get %d\n", fegetenv(&e));
	fesetround(FE_TONEAREST);
	feclearexcept(FE_ALL_EXCEPT);
	int r = fesetenv(&e);
	printf("set %d %s\n", r, fegetround() == FE_TOWARDZERO ? "towardzero" : "other");
	show("flags");
	r = fesetenv(FE_DFL_ENV);
	printf("default %d %s\n", r, fegetround() == FE_TONEAREST ? "nearest" : "other");
	show("flags");
	feraiseexcept(FE_DIVBYZERO);
	r = feholdexcept(&e);
	printf("hold %d\n", r);
	show("held");
	feraiseexcept(FE_INVALID);
	printf("update %d\n", feupdateenv(&e));
	show("updated", FE_INVALID | FE_DIVBYZERO);
	fesetenv(FE_DFL_ENV);
}

// The traps enabled and disabled, and by FE_NOMASK_ENV; none taken.
void traps()
{
#if defined FE_NOMASK_ENV
	printf("enabled %#x\n", fegetexcept());
	int r = feenableexcept(FE_DIVBYZERO);
	printf("enable %s\n", r < 0 ? "refused" : r == 0 ? "0" : "other");
	printf("enabled %s\n", r < 0 ? "none" : fegetexcept() == FE_DIVBYZERO ? "Z" : "other");
	r = fedisableexcept(FE_ALL_EXCEPT);
	printf("disable %s\n", r < 0 ? "refused" : r == FE_DIVBYZERO ? "Z" : r == 0 ? "0" : "other");
	printf("enabled %#x\n", fegetexcept());
	r = fesetenv(FE_NOMASK_ENV);
	int e = fegetexcept();
	printf("no mask %d %s\n", r, e == FE_ALL_EXCEPT ? "all" : e == 0 ? "none" : "other");
	r = fesetenv(FE_DFL_ENV);
	printf("default %d, enabled %#x\n", r, fegetexcept());
#else
	printf("no traps\n");
#endif
}

// A trap taken: divide by zero ends the program by SIGFPE.
void trap()
{
#if defined FE_NOMASK_ENV
	if (feenableexcept(FE_DIVBYZERO) < 0) {
		printf("refused\n");
		return;
	}
	volatile double r = one / zero;
	(void)r;
	printf("not taken\n");
#else
	printf("no traps\n");
#endif
}

}

int main(int argc, char **argv)
{
	struct test {
		const char *name;
		void (*run)();
	};
	const test tests[] = {{"round", rounding}, {"raise", raising}, {"operations", operations},
		{"saved", saved}, {"env", environment}, {"traps", traps}, {"trap", trap}};
	for (const test &t : tests)
		if (argc > 1 && !strcmp(argv[1], t.name))
			return t.run(), 0;
	printf("fenv-check CASE\n");
	return 2;
}
