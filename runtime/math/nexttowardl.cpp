// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The neighbour of x toward a long double y; ERANGE where it overflows or is subnormal.
extern "C" long double nexttowardl(long double x, long double y)
{
	return m::next(x, y);
}
#endif
