// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x's integral part in *ip, and the rest, both with x's sign.
extern "C" double modf(double x, double *ip)
{
	return m::modf(x, ip);
}
