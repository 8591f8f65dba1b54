// SPDX-License-Identifier: MIT
// Where long double is double, exp10l is exp10.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double exp10l(long double x)
{
	return __console::math::exp10(static_cast<double>(x));
}
#endif
