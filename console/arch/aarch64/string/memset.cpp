// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Fills through the unit; NEON's splat keeps only c's low byte.
extern "C" [[gnu::flatten]] void *memset(void *d, int c, decltype(sizeof 0) n)
{
	return __console::unit::memset(d, c, n);
}
