// SPDX-License-Identifier: MIT
#include "random.hpp"

// Restarts the one generator that random() also draws from.
extern "C" void srand(unsigned seed)
{
	__console_random_seed(seed);
}
