// SPDX-License-Identifier: MIT
// exp10 in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float exp10f(float x)
{
	return __console::math::narrow(__console::math::exp10(x));
}
