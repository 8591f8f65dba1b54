// SPDX-License-Identifier: MIT
// Where long double is double, expl is exp.
#if __LDBL_MANT_DIG__ == 53
#include "exp.hpp"

extern "C" long double expl(long double x)
{
	return __console::math::exp(static_cast<double>(x));
}
#endif
