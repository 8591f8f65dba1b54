// SPDX-License-Identifier: MIT
// cbrt in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float cbrtf(float x)
{
	return __console::math::narrow(__console::math::cbrt(x));
}
