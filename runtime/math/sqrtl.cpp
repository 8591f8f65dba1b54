// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The square root, correctly rounded; EDOM below zero.
extern "C" long double sqrtl(long double x)
{
	return m::root(x);
}
#endif
