// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x - y where x is the greater, else +0.
extern "C" double fdim(double x, double y)
{
	return m::fdim(x, y);
}
