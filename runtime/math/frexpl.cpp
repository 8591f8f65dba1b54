// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x as a fraction in [0.5, 1) times 2^*e.
extern "C" long double frexpl(long double x, int *e)
{
	return m::frexp(x, e);
}
#endif
