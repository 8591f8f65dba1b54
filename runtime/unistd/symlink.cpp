// SPDX-License-Identifier: MIT
#include "fd.hpp"

// A symbolic link path holding target: 0, or -1.
int __symlink(const char *target, const char *path)
{
	return __symlinkat(target, at_fdcwd, path);
}

CONSOLE_ALIAS(__symlink, symlink, int)(const char *, const char *);
