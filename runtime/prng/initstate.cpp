// SPDX-License-Identifier: MIT
// The generator on n bytes of state, its type by their number (8 to 31:
// the linear congruential one; then degree 7, 15, 31 and 63), seeded.
#include "random.hpp"

extern "C" void __console_random_ready();

extern "C" char *initstate(unsigned seed, char *state, decltype(sizeof 0) n)
{
	if (n < 8) {
		*__errno_location() = 22;
		return nullptr;
	}
	int type = n < 32 ? 0 : n < 64 ? 1 : n < 128 ? 2 : n < 256 ? 3 : 4;
	static const int degrees[5] = {0, 7, 15, 31, 63}, seps[5] = {0, 3, 1, 3, 1};
	__console_random_state &g = __console_prng;
	__console_random_ready();
	__console_random_mark();
	char *old = reinterpret_cast<char *>(g.words - 1);
	g.words = reinterpret_cast<int *>(state) + 1;
	g.type = type;
	g.degree = degrees[type];
	g.sep = seps[type];
	__console_random_seed(seed);
	__console_random_mark();
	return old;
}
