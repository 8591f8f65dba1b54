// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The greater, a number before a NaN.
extern "C" float fmaxf(float x, float y)
{
	return m::fmax(x, y);
}
