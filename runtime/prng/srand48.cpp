// SPDX-License-Identifier: MIT
// X = seed's low 32 bits, then 0x330e; a and c their defaults.
#include "rand48.hpp"

extern "C" void srand48(long seed)
{
	unsigned long s = static_cast<unsigned long>(seed) & 0xffffffffu;
	__console_rand48.x[0] = 0x330e;
	__console_rand48.x[1] = static_cast<unsigned short>(s);
	__console_rand48.x[2] = static_cast<unsigned short>(s >> 16);
	__console_rand48.a = 0x5deece66dull;
	__console_rand48.c = 0xb;
}
