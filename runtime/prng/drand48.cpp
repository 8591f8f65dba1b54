// SPDX-License-Identifier: MIT
#include "rand48.hpp"

extern "C" double drand48()
{
	return __console::scaled(__console_rand48_step(__console_rand48.x), 48);
}
