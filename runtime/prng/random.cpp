// SPDX-License-Identifier: MIT
#include "random.hpp"

// Draws from the same state as rand, seeded with 1 if nothing seeded it.
extern "C" long random()
{
	return __console_random_next();
}
