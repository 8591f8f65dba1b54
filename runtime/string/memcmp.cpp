// SPDX-License-Identifier: MIT
#include "word.hpp"

// Gives the C name memcmp to the runtime's own __console::memcmp.
extern "C" int memcmp(const void *a, const void *b, decltype(sizeof 0) n)
{
	return __console::memcmp(a, b, n);
}
