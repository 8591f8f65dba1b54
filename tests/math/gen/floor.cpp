// SPDX-License-Identifier: MIT
#include "gen.hpp"
#include <cmath>

namespace {

// Writes floor's rows with a bound of 0, through a wrapper that drops the rounding mode mpfr_floor
// doesn't take.
int floor(mpfr_ptr v, mpfr_srcptr x, mpfr_rnd_t) { return mpfr_floor(v, x); }

void make()
{
	for (double x : gen::edges())
		gen::row(floor, ::floor, x, true);
	for (double x : gen::spread(1, 200, 0x1p-4, 0x1p60, true))
		gen::row(floor, ::floor, x, true);
}

gen::group g("floor", make);

}
