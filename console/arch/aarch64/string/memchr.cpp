// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Exports the C name over the unit's memchr, which flatten inlines where possible.
extern "C" [[gnu::flatten]] void *memchr(const void *s, int c, decltype(sizeof 0) n)
{
	return __console::unit::memchr(s, c, n);
}
