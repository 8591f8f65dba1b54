// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// erf x, long double being double: its Taylor series below 1, 1 - erfc above (special.hpp).
extern "C" long double erfl(long double x)
{
	return __console::math::special::erf<double>(x);
}
#endif
