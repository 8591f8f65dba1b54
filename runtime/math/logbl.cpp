// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The exponent of x's leading bit; -inf and FE_DIVBYZERO at 0.
extern "C" long double logbl(long double x)
{
	return m::logb(x);
}
#endif
