// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// J0 x, long double being double: power series below 25, Hankel's expansion above.
extern "C" long double j0l(long double x)
{
	return __console::math::special::j0<double>(x);
}
#endif
