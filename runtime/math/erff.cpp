// SPDX-License-Identifier: MIT
#include "special.hpp"

// erf x: its Taylor series below 1, 1 - erfc above (special.hpp).
extern "C" float erff(float x)
{
	return __console::math::special::erf<float>(x);
}
