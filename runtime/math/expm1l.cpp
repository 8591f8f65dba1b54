// SPDX-License-Identifier: MIT
// Where long double is double, expm1l is expm1.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double expm1l(long double x)
{
	return __console::math::expm1(static_cast<double>(x));
}
#endif
