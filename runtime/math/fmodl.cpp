// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x less the multiple of y toward zero, exactly; EDOM where y is 0 or x infinite.
extern "C" long double fmodl(long double x, long double y)
{
	int q;
	return m::remainder(x, y, false, &q);
}
#endif
