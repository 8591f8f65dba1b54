// SPDX-License-Identifier: MIT
#include "special.hpp"

extern "C" int signgam;

// log |Gamma x|, its sign in signgam.
extern "C" float lgammaf(float x)
{
	return __console::math::special::lgamma_r<float>(x, &signgam);
}
