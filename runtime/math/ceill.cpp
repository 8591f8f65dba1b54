// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The least integral value not below x.
extern "C" long double ceill(long double x)
{
	return m::integral(x, 1);
}
#endif
