// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Forwards to the unit neon.hpp picks by byte order, inlined here by flatten.
extern "C" [[gnu::flatten]] void *memmove(void *d, const void *s, decltype(sizeof 0) n)
{
	return __console::unit::memmove(d, s, n);
}
