// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// x's integral part in *ip, and the rest, both with x's sign.
extern "C" long double modfl(long double x, long double *ip)
{
	return m::modf(x, ip);
}
#endif
