// SPDX-License-Identifier: MIT
#include "word.hpp"

// Gives the C name strchr to the runtime's own __console::strchr.
extern "C" char *strchr(const char *s, int c)
{
	return __console::strchr(s, c);
}
