// SPDX-License-Identifier: MIT
// X = p[0..2], a = p[3..5], c = p[6].
#include "rand48.hpp"

extern "C" void lcong48(unsigned short p[7])
{
	__console_rand48_state &s = __console_rand48;
	for (int i = 0; i < 3; ++i)
		s.x[i] = p[i];
	s.a = static_cast<unsigned long long>(p[5]) << 32 | static_cast<unsigned long long>(p[4]) << 16 | p[3];
	s.c = p[6];
}
