// SPDX-License-Identifier: MIT
// Log(1 + x), exact near 0.
#include "exp.hpp"

extern "C" double log1p(double x)
{
	return __console::math::log1p(x);
}
