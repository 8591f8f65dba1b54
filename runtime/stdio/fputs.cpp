// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// s onto f: 1 as glibc gives it, or EOF.
int fputs(const char *s, FILE *f)
{
	size_t n = length(s);
	return __console_put(f, s, n) == n ? 1 : eof;
}

CONSOLE_ALIAS(fputs, fputs_unlocked, int)(const char *, FILE *);
