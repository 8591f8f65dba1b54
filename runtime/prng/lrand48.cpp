// SPDX-License-Identifier: MIT
#include "rand48.hpp"

extern "C" long lrand48()
{
	// 48 - 17 leaves 31 bits, so the result is never negative.
	return static_cast<long>(__console_rand48_step(__console_rand48.x) >> 17);
}
