// SPDX-License-Identifier: MIT
// Where long double is double, powl is pow.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double powl(long double x, long double y)
{
	return __console::math::pow(static_cast<double>(x), static_cast<double>(y));
}
#endif
