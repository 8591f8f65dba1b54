// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// glibc's old name of remainder.
extern "C" long double dreml(long double x, long double y)
{
	int q;
	return m::remainder(x, y, true, &q);
}
#endif
