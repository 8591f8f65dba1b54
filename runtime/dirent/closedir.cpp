// SPDX-License-Identifier: MIT
#include "dir.hpp"

// Closes the stream and its descriptor: 0, or -1.
int __closedir(DIR *d)
{
	int r = __close(d->fd);
	free(d);
	return r;
}

CONSOLE_ALIAS(__closedir, closedir, int)(DIR *);
