// SPDX-License-Identifier: MIT
// Where long double is double, log1pl is log1p.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double log1pl(long double x)
{
	return __console::math::log1p(static_cast<double>(x));
}
#endif
