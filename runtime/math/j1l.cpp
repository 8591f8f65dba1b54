// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// J1 x, long double being double: power series below 25, Hankel's expansion above.
extern "C" long double j1l(long double x)
{
	return __console::math::special::j1<double>(x);
}
#endif
