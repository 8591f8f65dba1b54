// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// getc(stdin).
int getchar()
{
	return getc(stdin);
}

CONSOLE_ALIAS(getchar, getchar_unlocked, int)();
