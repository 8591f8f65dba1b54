// SPDX-License-Identifier: MIT
// pow in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float powf(float x, float y)
{
	return __console::math::narrow(__console::math::pow(x, y));
}
