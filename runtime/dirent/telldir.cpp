// SPDX-License-Identifier: MIT
#include "dir.hpp"

// Where d is, for seekdir: the entries read since its start.
long __telldir(DIR *d)
{
	return d->read;
}

CONSOLE_ALIAS(__telldir, telldir, long)(DIR *);
