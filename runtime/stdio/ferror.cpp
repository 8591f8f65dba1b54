// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// Whether a read or write of f has failed.
int ferror(FILE *f)
{
	return (f->flags & f_err) != 0;
}

CONSOLE_ALIAS(ferror, ferror_unlocked, int)(FILE *);
