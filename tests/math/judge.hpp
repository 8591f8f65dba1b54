// SPDX-License-Identifier: MIT
// The maths tests' judge. A row holds the exact value as hi, correctly
// rounded to the result's type, and lo, the rest (exact - hi, as a
// double); bound, the error allowed in ulps of the exact value (0: hi
// itself, bit for bit); and glibc's errno. Each group of functions is a
// source of its own with its table (its .inc, made by gen/).
#pragma once

extern "C" int *__errno_location();

namespace judge {

struct want {
	double hi, lo;
	float bound;
	int err;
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

inline int &err() { return *__errno_location(); }

}
