// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x to an integral value in the current rounding direction.
extern "C" double rint(double x)
{
	return m::rint(x);
}
