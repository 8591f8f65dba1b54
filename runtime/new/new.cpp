// SPDX-License-Identifier: MIT
#include "new.hpp"

// Alignment 0 selects malloc; with no handler left, failure ends the program, not throws.
void *operator new(std::size_t n)
{
	return __console_new(n, 0, false);
}
