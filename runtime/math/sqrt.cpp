// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The square root, correctly rounded; EDOM below zero.
extern "C" double sqrt(double x)
{
	return m::root(x);
}
