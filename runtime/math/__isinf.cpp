// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// 1 for +inf, -1 for -inf, else 0.
extern "C" int __isinf(double x)
{
	return m::isinf(x);
}
