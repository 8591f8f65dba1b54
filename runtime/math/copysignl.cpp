// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// |x| with y's sign.
extern "C" long double copysignl(long double x, long double y)
{
	return m::copysign(x, y);
}
#endif
