// SPDX-License-Identifier: MIT
#include "special.hpp"

// J1 x: power series below 25, Hankel's expansion above.
extern "C" float j1f(float x)
{
	return __console::math::special::j1<float>(x);
}
