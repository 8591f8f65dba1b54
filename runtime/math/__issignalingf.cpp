// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// 1 for a signaling NaN.
extern "C" int __issignalingf(float x)
{
	return m::signaling(x);
}
