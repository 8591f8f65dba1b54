// SPDX-License-Identifier: MIT
#include "word.hpp"

// Gives the C name strlen to the runtime's own __console::strlen.
extern "C" decltype(sizeof 0) strlen(const char *s)
{
	return __console::strlen(s);
}
