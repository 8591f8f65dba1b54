// SPDX-License-Identifier: MIT
// X = seed, a and c their defaults; the X before, in the state's own words.
#include "rand48.hpp"

extern "C" unsigned short *seed48(unsigned short seed[3])
{
	__console_rand48_state &s = __console_rand48;
	for (int i = 0; i < 3; ++i) {
		s.old[i] = s.x[i];
		s.x[i] = seed[i];
	}
	s.a = 0x5deece66dull;
	s.c = 0xb;
	return s.old;
}
