// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// 1 for a finite x (the BSD name).
extern "C" int finitel(long double x)
{
	return m::finite(x);
}
#endif
