// SPDX-License-Identifier: MIT
#include "special.hpp"

// Yn x: Hankel's expansion or recurrence up from Y0 and Y1.
extern "C" double yn(int n, double x)
{
	return __console::math::special::yn<double>(n, x);
}
