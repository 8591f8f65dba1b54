// SPDX-License-Identifier: MIT
#include "special.hpp"

// Gamma x: e^lgamma(x), signed by the reflection, overflow and underflow as glibc.
extern "C" float tgammaf(float x)
{
	return __console::math::special::tgamma<float>(x);
}
