// SPDX-License-Identifier: MIT
#include "special.hpp"

// Jn x: Hankel's expansion, recurrence up or down, or power series (special.hpp).
extern "C" float jnf(int n, float x)
{
	return __console::math::special::jn<float>(n, x);
}
