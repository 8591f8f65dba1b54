// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x less the nearest multiple of y (ties to even), exactly.
extern "C" double remainder(double x, double y)
{
	int q;
	return m::remainder(x, y, true, &q);
}
