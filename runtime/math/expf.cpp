// SPDX-License-Identifier: MIT
// exp in float: the double kernel, rounded once.
#include "exp.hpp"

extern "C" float expf(float x)
{
	return __console::math::narrow(__console::math::exp(x));
}
