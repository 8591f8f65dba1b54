// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#if defined(CONSOLE_LDBL) && __LDBL_MANT_DIG__ == 53
// x * y + z, rounded once.
extern "C" long double fmal(long double x, long double y, long double z)
{
	return m::fused(x, y, z);
}
#endif
