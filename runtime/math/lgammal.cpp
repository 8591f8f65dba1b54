// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

extern "C" int signgam;

// log |Gamma x|, its sign in signgam.
extern "C" long double lgammal(long double x)
{
	return __console::math::special::lgamma_r<double>(x, &signgam);
}
#endif
