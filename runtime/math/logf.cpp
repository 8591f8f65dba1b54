// SPDX-License-Identifier: MIT
// log in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float logf(float x)
{
	return __console::math::narrow(__console::math::log(x));
}
