// SPDX-License-Identifier: MIT
#include "rand48.hpp"

__console_rand48_state __console_rand48 = {{0, 0, 0}, {0, 0, 0}, 0x5deece66dull, 0xb};

unsigned long long __console_rand48_step(unsigned short *x)
{
	unsigned long long v = static_cast<unsigned long long>(x[2]) << 32 | static_cast<unsigned long long>(x[1]) << 16 | x[0];
	// Overflow past 64 bits is harmless, as 2^48 divides 2^64. a and c are the shared ones even
	// for a caller's own x, so lcong48 changes erand48 too.
	v = (v * __console_rand48.a + __console_rand48.c) & 0xffffffffffffull;
	for (int i = 0; i < 3; ++i)
		x[i] = static_cast<unsigned short>(v >> 16 * i);
	return v;
}
