// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// putc(c, stdout).
int putchar(int c)
{
	return putc(c, stdout);
}

CONSOLE_ALIAS(putchar, putchar_unlocked, int)(int);
