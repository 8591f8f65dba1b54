// SPDX-License-Identifier: MIT
#include "random.hpp"

// Seed 0 acts as 1; the current state array and type stay.
extern "C" void srandom(unsigned seed)
{
	__console_random_seed(seed);
}
