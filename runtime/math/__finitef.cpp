// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// 1 for a finite x.
extern "C" int __finitef(float x)
{
	return m::finite(x);
}
