// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// x's integral part in *ip, and the rest, both with x's sign.
extern "C" float modff(float x, float *ip)
{
	return m::modf(x, ip);
}
