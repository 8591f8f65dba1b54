// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x * y + z, rounded once.
extern "C" double fma(double x, double y, double z)
{
	return m::fused(x, y, z);
}
