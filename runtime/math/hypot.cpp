// SPDX-License-Identifier: MIT
// Sqrt(x^2 + y^2), without overflow or underflow on the way.
#include "exp.hpp"

extern "C" double hypot(double x, double y)
{
	return __console::math::hypot(x, y);
}
