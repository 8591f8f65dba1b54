// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// Whether f has met its end.
int feof(FILE *f)
{
	return (f->flags & f_eof) != 0;
}

CONSOLE_ALIAS(feof, feof_unlocked, int)(FILE *);
