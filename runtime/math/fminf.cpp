// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The lesser, a number before a NaN.
extern "C" float fminf(float x, float y)
{
	return m::fmin(x, y);
}
