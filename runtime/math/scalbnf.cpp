// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x * 2^n, rounded once; ERANGE on overflow or underflow to zero.
extern "C" float scalbnf(float x, int n)
{
	return m::scale(x, n);
}
