// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// remainder, and the quotient's low bits with its sign; no errno (glibc).
extern "C" double remquo(double x, double y, int *quo)
{
	return m::remainder(x, y, true, quo, false);
}
