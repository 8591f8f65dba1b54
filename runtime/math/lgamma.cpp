// SPDX-License-Identifier: MIT
#include "special.hpp"

extern "C" int signgam;

// log |Gamma x|, its sign in signgam.
extern "C" double lgamma(double x)
{
	return __console::math::special::lgamma_r<double>(x, &signgam);
}
