// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// The neighbour of x toward y; ERANGE where it overflows or is subnormal.
extern "C" double nextafter(double x, double y)
{
	return m::next(x, y);
}
