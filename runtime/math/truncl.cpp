// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x to an integral value toward zero.
extern "C" long double truncl(long double x)
{
	return m::integral(x, 0);
}
#endif
