// SPDX-License-Identifier: MIT
#include "special.hpp"

// erf x: its Taylor series below 1, 1 - erfc above (special.hpp).
extern "C" double erf(double x)
{
	return __console::math::special::erf<double>(x);
}
