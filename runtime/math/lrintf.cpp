// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// rint as a long; FE_INVALID and LONG_MIN out of range.
extern "C" long lrintf(float x)
{
	return m::to_integer<long>(m::rint(x));
}
