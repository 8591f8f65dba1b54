// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x to an integral value toward zero.
extern "C" float truncf(float x)
{
	return m::integral(x, 0);
}
