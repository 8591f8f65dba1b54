// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x * y + z, rounded once.
extern "C" float fmaf(float x, float y, float z)
{
	return m::fused(x, y, z);
}
