// SPDX-License-Identifier: MIT
// hypot in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float hypotf(float x, float y)
{
	return __console::math::narrow(__console::math::hypot(x, y));
}
