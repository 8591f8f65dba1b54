// SPDX-License-Identifier: MIT
// The exponential, e^x.
#include "exp.hpp"

extern "C" double exp(double x)
{
	return __console::math::exp(x);
}
