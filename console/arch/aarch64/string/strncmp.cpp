// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Instantiates strcmp's shared template with true, which makes n the bound.
extern "C" [[gnu::flatten]] int strncmp(const char *a, const char *b, decltype(sizeof 0) n)
{
	return __console::unit::strcmp<true>(a, b, n);
}
