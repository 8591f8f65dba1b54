// SPDX-License-Identifier: MIT
#include "special.hpp"

// Gamma x: e^lgamma(x), signed by the reflection, overflow and underflow as glibc.
extern "C" double tgamma(double x)
{
	return __console::math::special::tgamma<double>(x);
}
