// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// |x|.
extern "C" float fabsf(float x)
{
	return m::fabs(x);
}
