// SPDX-License-Identifier: MIT
// Where long double is double, hypotl is hypot.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double hypotl(long double x, long double y)
{
	return __console::math::hypot(static_cast<double>(x), static_cast<double>(y));
}
#endif
