// SPDX-License-Identifier: MIT
#include "special.hpp"

// J0 x: power series below 25, Hankel's expansion above.
extern "C" float j0f(float x)
{
	return __console::math::special::j0<float>(x);
}
