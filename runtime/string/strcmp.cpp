// SPDX-License-Identifier: MIT
#include "word.hpp"

// Compares through the template that strncmp shares, with the bound turned off.
extern "C" int strcmp(const char *a, const char *b)
{
	return __console::strcmp<false>(a, b, 0);
}
