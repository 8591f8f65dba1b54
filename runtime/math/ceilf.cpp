// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The least integral value not below x.
extern "C" float ceilf(float x)
{
	return m::integral(x, 1);
}
