// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// log |Gamma x|, its sign in *sign, long double being double: Stirling, Taylor at 1 and 2, reflection below 0.
extern "C" long double lgammal_r(long double x, int *sign)
{
	return __console::math::special::lgamma_r<double>(x, sign);
}
#endif
