// SPDX-License-Identifier: MIT
#include "special.hpp"

// J0 x: power series below 25, Hankel's expansion above.
extern "C" double j0(double x)
{
	return __console::math::special::j0<double>(x);
}
