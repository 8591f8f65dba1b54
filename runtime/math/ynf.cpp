// SPDX-License-Identifier: MIT
#include "special.hpp"

// Yn x: Hankel's expansion or recurrence up from Y0 and Y1.
extern "C" float ynf(int n, float x)
{
	return __console::math::special::yn<float>(n, x);
}
