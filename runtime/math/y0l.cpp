// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// Y0 x, long double being double: power series with J0's log term below 25, Hankel's expansion above.
extern "C" long double y0l(long double x)
{
	return __console::math::special::y0<double>(x);
}
#endif
