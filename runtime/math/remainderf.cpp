// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x less the nearest multiple of y (ties to even), exactly.
extern "C" float remainderf(float x, float y)
{
	int q;
	return m::remainder(x, y, true, &q);
}
