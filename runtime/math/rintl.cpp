// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x to an integral value in the current rounding direction.
extern "C" long double rintl(long double x)
{
	return m::rint(x);
}
#endif
