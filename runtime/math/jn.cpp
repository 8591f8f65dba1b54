// SPDX-License-Identifier: MIT
#include "special.hpp"

// Jn x: Hankel's expansion, recurrence up or down, or power series (special.hpp).
extern "C" double jn(int n, double x)
{
	return __console::math::special::jn<double>(n, x);
}
