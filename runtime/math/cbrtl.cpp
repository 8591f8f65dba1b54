// SPDX-License-Identifier: MIT
// Where long double is double, cbrtl is cbrt.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double cbrtl(long double x)
{
	return __console::math::cbrt(static_cast<double>(x));
}
#endif
