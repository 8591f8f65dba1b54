// SPDX-License-Identifier: MIT
#include "fd.hpp"

// A new name to for the file from: 0, or -1.
int __link(const char *from, const char *to)
{
	return __linkat(at_fdcwd, from, at_fdcwd, to, 0);
}

CONSOLE_ALIAS(__link, link, int)(const char *, const char *);
