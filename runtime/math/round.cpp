// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x to the nearest integral value, halfway cases away from zero.
extern "C" double round(double x)
{
	return m::integral(x, 2);
}
