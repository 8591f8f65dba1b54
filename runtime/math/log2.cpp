// SPDX-License-Identifier: MIT
// The base-2 logarithm.
#include "exp.hpp"

extern "C" double log2(double x)
{
	return __console::math::log2(x);
}
