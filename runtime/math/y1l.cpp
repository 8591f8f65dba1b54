// SPDX-License-Identifier: MIT
#if __LDBL_MANT_DIG__ == 53
#include "special.hpp"

// Y1 x, long double being double: power series with J1's log term below 25, Hankel's expansion above.
extern "C" long double y1l(long double x)
{
	return __console::math::special::y1<double>(x);
}
#endif
