// SPDX-License-Identifier: MIT
// The tables' maker, built here against glibc and MPFR (libmpfr-dev):
//   g++ -O2 -o gen tests/math/gen/*.cpp -lmpfr -lgmp && ./gen GROUP >tests/math/GROUP.inc
// A row is the input, the exact value (hi, correctly rounded, and lo, the
// rest), the error allowed (glibc's own where it is above 1 ulp, or 0 for a
// result that must be correctly rounded), glibc's errno, and the exceptions
// glibc raised (1 invalid, 2 divide by zero, 4 overflow, 8 underflow).
#pragma once
#include <mpfr.h>
#include <vector>

namespace gen {

using mfn1 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using mfn2 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Rows of a function of one argument or of two, in double and in float;
// exact: the result must be correctly rounded (bound 0).
void row(mfn1 f, double (*g)(double), double x, bool exact = false);
void row(mfn1 f, float (*g)(float), float x, bool exact = false);
void row(mfn2 f, double (*g)(double, double), double x, double y, bool exact = false);
void row(mfn2 f, float (*g)(float, float), float x, float y, bool exact = false);

// The edges every function meets: ±0, the least subnormal and normal, the
// largest finite, ±inf and NaN, ±1 and ±0.5.
std::vector<double> edges();
// n inputs of seeded spread, log-uniform in magnitude over [lo, hi], of
// both signs where negative.
std::vector<double> spread(unsigned seed, unsigned n, double lo, double hi, bool negative);

// A group: its name and what writes its rows.
struct group {
	const char *name;
	void (*make)();
	group *next;
	group(const char *name, void (*make)());
};

}
