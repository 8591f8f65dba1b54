// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// glibc's signbit: 1 where x's sign bit is set.
extern "C" int __signbit(double x)
{
	return m::negative(x);
}
