// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The greater, a number before a NaN.
extern "C" double fmax(double x, double y)
{
	return m::fmax(x, y);
}
