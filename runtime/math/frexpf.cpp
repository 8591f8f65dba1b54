// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x as a fraction in [0.5, 1) times 2^*e.
extern "C" float frexpf(float x, int *e)
{
	return m::frexp(x, e);
}
