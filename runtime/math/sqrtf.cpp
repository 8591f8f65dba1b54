// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The square root, correctly rounded; EDOM below zero.
extern "C" float sqrtf(float x)
{
	return m::root(x);
}
