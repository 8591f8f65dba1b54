// SPDX-License-Identifier: MIT
#include "dir.hpp"

// Starts the stream over from its first entry.
void __rewinddir(DIR *d)
{
	__lseek64(d->fd, 0, 0);
	d->pos = d->end = 0;
	d->read = 0;
}

CONSOLE_ALIAS(__rewinddir, rewinddir, void)(DIR *);
