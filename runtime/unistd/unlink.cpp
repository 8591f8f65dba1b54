// SPDX-License-Identifier: MIT
#include "fd.hpp"

// Removes the file path names: 0, or -1.
int __unlink(const char *path)
{
	return __unlinkat(at_fdcwd, path, 0);
}

CONSOLE_ALIAS(__unlink, unlink, int)(const char *);
