// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Measures through the unit; decltype(sizeof 0) is size_t without a header.
extern "C" [[gnu::flatten]] decltype(sizeof 0) strlen(const char *s)
{
	return __console::unit::strlen(s);
}
