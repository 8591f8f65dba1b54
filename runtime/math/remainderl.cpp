// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x less the nearest multiple of y (ties to even), exactly.
extern "C" long double remainderl(long double x, long double y)
{
	int q;
	return m::remainder(x, y, true, &q);
}
#endif
