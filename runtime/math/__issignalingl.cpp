// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// 1 for a signaling NaN.
extern "C" int __issignalingl(long double x)
{
	return m::signaling(x);
}
#endif
