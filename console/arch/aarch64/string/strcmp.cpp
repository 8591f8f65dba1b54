// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Shares strncmp's template; false selects the unbounded form, so 0 is no limit.
extern "C" [[gnu::flatten]] int strcmp(const char *a, const char *b)
{
	return __console::unit::strcmp<false>(a, b, 0);
}
