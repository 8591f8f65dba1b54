// SPDX-License-Identifier: MIT
// log10 in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float log10f(float x)
{
	return __console::math::narrow(__console::math::log10(x));
}
