// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The lesser, a number before a NaN.
extern "C" double fmin(double x, double y)
{
	return m::fmin(x, y);
}
