// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f's descriptor, or -1 with EBADF for a closed standard stream.
int fileno(FILE *f)
{
	if (f->fd < 0)
		set_errno(e_badf);
	return f->fd;
}

CONSOLE_ALIAS(fileno, fileno_unlocked, int)(FILE *);
