// SPDX-License-Identifier: MIT
#include "special.hpp"

extern "C" int signgam;

// gamma is lgamma, as in glibc: log |Gamma x|, its sign in signgam.
extern "C" double gamma(double x)
{
	return __console::math::special::lgamma_r<double>(x, &signgam);
}
