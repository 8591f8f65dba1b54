// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The greatest integral value not above x.
extern "C" float floorf(float x)
{
	return m::integral(x, -1);
}
