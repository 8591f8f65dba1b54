// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x - y where x is the greater, else +0.
extern "C" float fdimf(float x, float y)
{
	return m::fdim(x, y);
}
