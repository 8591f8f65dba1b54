// SPDX-License-Identifier: MIT
// E^x - 1, exact near 0.
#include "exp.hpp"

extern "C" double expm1(double x)
{
	return __console::math::expm1(x);
}
