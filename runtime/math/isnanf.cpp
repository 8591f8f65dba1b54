// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// 1 for a NaN (the BSD name).
extern "C" int isnanf(float x)
{
	return m::isnan(x);
}
