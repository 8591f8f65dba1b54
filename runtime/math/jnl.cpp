// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// Jn x, long double being double: Hankel's expansion, recurrence up or down, or power series (special.hpp).
extern "C" long double jnl(int n, long double x)
{
	return __console::math::special::jn<double>(n, x);
}
#endif
