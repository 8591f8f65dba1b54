// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// glibc's signbit: 1 where x's sign bit is set.
extern "C" int __signbitl(long double x)
{
	return m::negative(x);
}
#endif
