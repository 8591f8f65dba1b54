// SPDX-License-Identifier: MIT
// log1p in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float log1pf(float x)
{
	return __console::math::narrow(__console::math::log1p(x));
}
