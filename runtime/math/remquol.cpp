// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// remainder, and the quotient's low bits with its sign; no errno (glibc).
extern "C" long double remquol(long double x, long double y, int *quo)
{
	return m::remainder(x, y, true, quo, false);
}
#endif
