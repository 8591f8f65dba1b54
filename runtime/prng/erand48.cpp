// SPDX-License-Identifier: MIT
// X / 2^48, exactly: 48 bits fit a double's mantissa.
#include "rand48.hpp"

extern "C" double erand48(unsigned short x[3])
{
	return __console::rand48_double(__console_rand48_step(x));
}
