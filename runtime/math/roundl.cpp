// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x to the nearest integral value, halfway cases away from zero.
extern "C" long double roundl(long double x)
{
	return m::integral(x, 2);
}
#endif
