// SPDX-License-Identifier: MIT
#include "rand48.hpp"

extern "C" long mrand48()
{
	// Through int, so bit 31 becomes the sign: 0x80000000 gives -2147483648.
	return static_cast<int>(static_cast<unsigned>(__console_rand48_step(__console_rand48.x) >> 16));
}
