// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// 1 for a finite x (the BSD name).
extern "C" int finitef(float x)
{
	return m::finite(x);
}
