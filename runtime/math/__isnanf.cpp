// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// 1 for a NaN.
extern "C" int __isnanf(float x)
{
	return m::isnan(x);
}
