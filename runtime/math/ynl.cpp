// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// Yn x, long double being double: Hankel's expansion or recurrence up from Y0 and Y1.
extern "C" long double ynl(int n, long double x)
{
	return __console::math::special::yn<double>(n, x);
}
#endif
