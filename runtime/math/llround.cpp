// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// round as a long long; FE_INVALID and LLONG_MIN out of range.
extern "C" long long llround(double x)
{
	return m::to_integer<long long>(m::integral(x, 2));
}
