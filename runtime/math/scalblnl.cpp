// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x * 2^n, rounded once; ERANGE on overflow or underflow to zero.
extern "C" long double scalblnl(long double x, long n)
{
	return m::scale(x, n);
}
#endif
