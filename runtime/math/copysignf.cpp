// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// |x| with y's sign.
extern "C" float copysignf(float x, float y)
{
	return m::copysign(x, y);
}
