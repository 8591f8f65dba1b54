// SPDX-License-Identifier: MIT
// The base-10 logarithm.
#include "exp.hpp"

extern "C" double log10(double x)
{
	return __console::math::log10(x);
}
