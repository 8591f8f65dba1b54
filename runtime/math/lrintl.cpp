// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// rint as a long; FE_INVALID and LONG_MIN out of range.
extern "C" long lrintl(long double x)
{
	return m::to_integer<long>(m::rint(x));
}
#endif
