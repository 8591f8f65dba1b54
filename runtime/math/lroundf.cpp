// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// round as a long; FE_INVALID and LONG_MIN out of range.
extern "C" long lroundf(float x)
{
	return m::to_integer<long>(m::integral(x, 2));
}
