// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// The next byte of f, or EOF.
int getc(FILE *f)
{
	if (f->rpos < f->rend)
		return static_cast<unsigned char>(*f->rpos++);
	return __uflow(f);
}

CONSOLE_ALIAS(getc, fgetc, int)(FILE *);
CONSOLE_ALIAS(getc, getc_unlocked, int)(FILE *);
CONSOLE_ALIAS(getc, fgetc_unlocked, int)(FILE *);
