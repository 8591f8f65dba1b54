// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#if __LDBL_MANT_DIG__ != 113 || defined(CONSOLE_LIBGCC)
// The neighbour of x toward a long double y; ERANGE where it overflows or is subnormal.
extern "C" float nexttowardf(float x, long double y)
{
	return m::next(x, y);
}
#endif
