// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// erfc x, long double being double: 1 - erf below 1, e^(-x^2) times a series or continued fraction above.
extern "C" long double erfcl(long double x)
{
	return __console::math::special::erfc<double>(x);
}
#endif
