// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The greatest integral value not above x.
extern "C" double floor(double x)
{
	return m::integral(x, -1);
}
