// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// |x|.
extern "C" long double fabsl(long double x)
{
	// Compiled only under CONSOLE_LDBL; without it no fabsl is defined here.
	return m::fabs(x);
}
#endif
