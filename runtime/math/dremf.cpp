// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// glibc's old name of remainder.
extern "C" float dremf(float x, float y)
{
	int q;
	return m::remainder(x, y, true, &q);
}
