// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The neighbour of x toward y; ERANGE where it overflows or is subnormal.
extern "C" long double nextafterl(long double x, long double y)
{
	return m::next(x, y);
}
#endif
