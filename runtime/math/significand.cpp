// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x scaled into [1, 2), as glibc's scalb(x, -ilogb(x)).
extern "C" double significand(double x)
{
	return m::significand(x);
}
