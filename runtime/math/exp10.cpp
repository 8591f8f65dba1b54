// SPDX-License-Identifier: MIT
// 10^x.
#include "exp.hpp"

extern "C" double exp10(double x)
{
	return __console::math::exp10(x);
}
