// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x * y + z, rounded once.
extern "C" long double fmal(long double x, long double y, long double z)
{
	return m::fused(x, y, z);
}
#endif
