// SPDX-License-Identifier: MIT
// exp2 in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float exp2f(float x)
{
	return __console::math::narrow(__console::math::exp2(x));
}
