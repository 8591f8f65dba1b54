// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The greater, a number before a NaN.
extern "C" long double fmaxl(long double x, long double y)
{
	return m::fmax(x, y, m::maxl_y);
}
#endif
