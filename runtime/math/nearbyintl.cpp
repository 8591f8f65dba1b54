// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// rint (its inexact exception not held back: there is no fenv here).
extern "C" long double nearbyintl(long double x)
{
	return m::rint(x);
}
#endif
