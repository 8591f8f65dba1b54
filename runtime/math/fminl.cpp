// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// The lesser, a number before a NaN.
extern "C" long double fminl(long double x, long double y)
{
	return m::fmin(x, y, m::minl_y);
}
#endif
