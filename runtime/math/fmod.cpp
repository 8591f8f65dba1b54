// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x less the multiple of y toward zero, exactly; EDOM where y is 0 or x infinite.
extern "C" double fmod(double x, double y)
{
	int q;
	return m::remainder(x, y, false, &q);
}
