// SPDX-License-Identifier: MIT
// expm1 in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float expm1f(float x)
{
	return __console::math::narrow(__console::math::expm1(x));
}
