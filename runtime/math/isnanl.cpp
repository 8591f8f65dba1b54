// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// 1 for a NaN (the BSD name).
extern "C" int isnanl(long double x)
{
	return m::isnan(x);
}
#endif
