// SPDX-License-Identifier: MIT
// Where long double is double, log2l is log2.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double log2l(long double x)
{
	return __console::math::log2(static_cast<double>(x));
}
#endif
