// SPDX-License-Identifier: MIT
#include "fd.hpp"

// Removes the empty folder path: 0, or -1.
int __rmdir(const char *path)
{
	return __unlinkat(at_fdcwd, path, 0x200);	// AT_REMOVEDIR
}

CONSOLE_ALIAS(__rmdir, rmdir, int)(const char *);
