// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// Gamma x, long double being double: e^lgamma(x), signed by the reflection, overflow and underflow as glibc.
extern "C" long double tgammal(long double x)
{
	return __console::math::special::tgamma<double>(x);
}
#endif
