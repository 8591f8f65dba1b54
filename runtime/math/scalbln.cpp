// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x * 2^n, rounded once; ERANGE on overflow or underflow to zero.
extern "C" double scalbln(double x, long n)
{
	return m::scale(x, n);
}
