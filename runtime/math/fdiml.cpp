// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x - y where x is the greater, else +0.
extern "C" long double fdiml(long double x, long double y)
{
	return m::fdim(x, y);
}
#endif
