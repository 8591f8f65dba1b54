// SPDX-License-Identifier: MIT
// Where long double is double, logl is log.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double logl(long double x)
{
	return __console::math::log(static_cast<double>(x));
}
#endif
