// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// glibc's old name of remainder.
extern "C" double drem(double x, double y)
{
	int q;
	return m::remainder(x, y, true, &q);
}
