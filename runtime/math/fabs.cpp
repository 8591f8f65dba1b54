// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// |x|.
extern "C" double fabs(double x)
{
	return m::fabs(x);
}
