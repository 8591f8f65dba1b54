// SPDX-License-Identifier: MIT
#include "dir.hpp"

// The stream's descriptor.
int __dirfd(DIR *d)
{
	return d->fd;
}

CONSOLE_ALIAS(__dirfd, dirfd, int)(DIR *);
