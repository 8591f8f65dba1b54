// SPDX-License-Identifier: MIT
// log2 in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float log2f(float x)
{
	return __console::math::narrow(__console::math::log2(x));
}
