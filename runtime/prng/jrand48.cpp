// SPDX-License-Identifier: MIT
// X's top 32 bits, signed.
#include "rand48.hpp"

extern "C" long jrand48(unsigned short x[3])
{
	return static_cast<int>(static_cast<unsigned>(__console_rand48_step(x) >> 16));
}
