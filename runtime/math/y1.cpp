// SPDX-License-Identifier: MIT
#include "special.hpp"

// Y1 x: power series with J1's log term below 25, Hankel's expansion above.
extern "C" double y1(double x)
{
	return __console::math::special::y1<double>(x);
}
