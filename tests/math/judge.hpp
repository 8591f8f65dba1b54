// SPDX-License-Identifier: MIT
// The maths tests' judge. A row holds the exact value as hi, correctly
// rounded to the result's type, and lo, the rest (exact - hi, as a
// double); bound, the error allowed in ulps of the exact value (0: hi
// itself, bit for bit); glibc's errno; and the exceptions glibc raised
// (flags: 1 invalid, 2 divide by zero, 4 overflow, 8 underflow; -1, or a
// row without them, not judged). Each group of functions is a source of
// its own with its table (its .inc, made by gen/).
//
// The flags are judged where the unit keeps them (not soft float, nor an
// emulator that drops them) and the ABI has glibc's <fenv.h>: invalid,
// divide by zero and overflow as glibc raised them; underflow where glibc
// raised it, and nowhere the result is above tiny (a tiny result may raise
// it or not: glibc raises it for an inexact one only, and some ABIs judge
// tininess before rounding); inexact not at all.
#pragma once

extern "C" int *__errno_location();

namespace judge {

struct want {
	double hi, lo;
	float bound;
	int err;
	int flags = -1;
};

// Under an emulator, every nth row only.
extern unsigned every;

// A result against its row; a failure is printed with the function's
// name and its arguments as hex floats.
void result(const char *fn, double got, const want &w, double x, double y = 0, int args = 1);
void result(const char *fn, float got, const want &w, double x, double y = 0, int args = 1);
// An integer result (ilogb, lround…): hi is the value.
void integer(const char *fn, long long got, const want &w, double x);
// A result the group judged itself (long double's, bit for bit): counted,
// and where it failed printed as doubles.
void same(const char *fn, bool ok, double x, double y, double got, double want);

// A group: its name and the function that runs its rows through result().
struct group {
	const char *name;
	void (*run)();
	group *next;
	group(const char *name, void (*run)());
};

// Clears the flags of the exceptions judged.
void clear();

// errno, for a row to clear before its call: the flags are cleared with it
// (so not between the call and result(), which reads them first).
inline int &err()
{
	clear();
	return *__errno_location();
}

}
