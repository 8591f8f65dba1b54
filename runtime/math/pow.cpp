// SPDX-License-Identifier: MIT
// X to the power y.
#include "exp.hpp"

extern "C" double pow(double x, double y)
{
	return __console::math::pow(x, y);
}
