// SPDX-License-Identifier: MIT
// Where long double is double, log10l is log10.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double log10l(long double x)
{
	return __console::math::log10(static_cast<double>(x));
}
#endif
