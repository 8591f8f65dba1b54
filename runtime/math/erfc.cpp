// SPDX-License-Identifier: MIT
#include "special.hpp"

// erfc x: 1 - erf below 1, e^(-x^2) times a series or continued fraction above.
extern "C" double erfc(double x)
{
	return __console::math::special::erfc<double>(x);
}
