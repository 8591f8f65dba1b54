// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// rint (its inexact exception not held back: there is no fenv here).
extern "C" float nearbyintf(float x)
{
	return m::rint(x);
}
