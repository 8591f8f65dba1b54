// SPDX-License-Identifier: MIT
#include "word.hpp"

// Compares through strcmp's template with the bound on, at n bytes.
extern "C" int strncmp(const char *a, const char *b, decltype(sizeof 0) n)
{
	return __console::strcmp<true>(a, b, n);
}
