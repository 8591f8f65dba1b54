// SPDX-License-Identifier: MIT
// 2^x.
#include "exp.hpp"

extern "C" double exp2(double x)
{
	return __console::math::exp2(x);
}
