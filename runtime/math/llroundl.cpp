// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// round as a long long; FE_INVALID and LLONG_MIN out of range.
extern "C" long long llroundl(long double x)
{
	return m::to_integer<long long>(m::integral(x, 2), m::saturatel);
}
#endif
