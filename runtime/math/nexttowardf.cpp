// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifndef CONSOLE_NO_QUAD
// The neighbour of x toward a long double y; ERANGE where it overflows or is subnormal.
extern "C" float nexttowardf(float x, long double y)
{
	return m::next(x, y);
}
#endif
