// SPDX-License-Identifier: MIT
// The cube root.
#include "exp.hpp"

extern "C" double cbrt(double x)
{
	return __console::math::cbrt(x);
}
