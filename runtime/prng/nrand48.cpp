// SPDX-License-Identifier: MIT
// X's top 31 bits.
#include "rand48.hpp"

extern "C" long nrand48(unsigned short x[3])
{
	return static_cast<long>(__console_rand48_step(x) >> 17);
}
