// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x scaled into [1, 2), as glibc's scalb(x, -ilogb(x)).
extern "C" long double significandl(long double x)
{
	return m::significand(x, m::significandl_edom, m::significandl_inf_nan);
}
#endif
