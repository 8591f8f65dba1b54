// SPDX-License-Identifier: MIT
#include "word.hpp"

// Gives the C name memchr to the runtime's own __console::memchr.
extern "C" void *memchr(const void *s, int c, decltype(sizeof 0) n)
{
	return __console::memchr(s, c, n);
}
