// SPDX-License-Identifier: MIT
#include "rand48.hpp"

extern "C" double drand48()
{
	// Advances the shared X, so lrand48 and mrand48 calls shift this sequence.
	return __console::rand48_double(__console_rand48_step(__console_rand48.x));
}
