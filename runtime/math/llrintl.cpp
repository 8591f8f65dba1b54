// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// rint as a long long; FE_INVALID and LLONG_MIN out of range.
extern "C" long long llrintl(long double x)
{
	return m::to_integer<long long>(m::rint(x), m::saturatel);
}
#endif
