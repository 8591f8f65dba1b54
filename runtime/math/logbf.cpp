// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The exponent of x's leading bit; -inf and FE_DIVBYZERO at 0.
extern "C" float logbf(float x)
{
	return m::logb(x);
}
