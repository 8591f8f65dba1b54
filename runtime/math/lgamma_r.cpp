// SPDX-License-Identifier: MIT
#include "special.hpp"

// log |Gamma x|, its sign in *sign: Stirling, Taylor at 1 and 2, reflection below 0.
extern "C" double lgamma_r(double x, int *sign)
{
	return __console::math::special::lgamma_r<double>(x, sign);
}
