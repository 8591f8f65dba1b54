// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The exponent of x's leading bit; FP_ILOGB0, FP_ILOGBNAN or INT_MAX with EDOM.
extern "C" int ilogbf(float x)
{
	return m::ilogb(x);
}
