// SPDX-License-Identifier: MIT
// The natural logarithm.
#include "exp.hpp"

extern "C" double log(double x)
{
	return __console::math::log(x);
}
