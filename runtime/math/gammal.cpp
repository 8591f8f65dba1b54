// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

extern "C" int signgam;

// gamma is lgamma, as in glibc, long double being double: log |Gamma x|, its sign in signgam.
extern "C" long double gammal(long double x)
{
	return __console::math::special::lgamma_r<double>(x, &signgam);
}
#endif
