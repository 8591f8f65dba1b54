// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// 1 for +inf, -1 for -inf, else 0 (the BSD name).
extern "C" int isinfl(long double x)
{
	return m::isinf(x);
}
#endif
