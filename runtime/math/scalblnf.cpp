// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x * 2^n, rounded once; ERANGE on overflow or underflow to zero.
extern "C" float scalblnf(float x, long n)
{
	return m::scale(x, n);
}
