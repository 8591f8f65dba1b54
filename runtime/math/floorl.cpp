// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The greatest integral value not above x.
extern "C" long double floorl(long double x)
{
	return m::integral(x, -1);
}
#endif
