// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// |x| with y's sign.
extern "C" double copysign(double x, double y)
{
	return m::copysign(x, y);
}
