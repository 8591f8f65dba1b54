// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// round as a long; FE_INVALID and LONG_MIN out of range.
extern "C" long lroundl(long double x)
{
	return m::to_integer<long>(m::integral(x, 2));
}
#endif
