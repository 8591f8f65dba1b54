// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Searches through the byte order's unit, its calls flattened into this symbol.
extern "C" [[gnu::flatten]] char *strchr(const char *s, int c)
{
	return __console::unit::strchr(s, c);
}
