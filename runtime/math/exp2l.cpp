// SPDX-License-Identifier: MIT
// Where long double is double, exp2l is exp2.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double exp2l(long double x)
{
	return __console::math::exp2(static_cast<double>(x));
}
#endif
