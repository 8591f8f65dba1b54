// SPDX-License-Identifier: MIT
#include "special.hpp"

// Y0 x: power series with J0's log term below 25, Hankel's expansion above.
extern "C" float y0f(float x)
{
	return __console::math::special::y0<float>(x);
}
