// SPDX-License-Identifier: MIT
#include "fd.hpp"

// A new folder path, mode less the umask: 0, or -1.
int __mkdir(const char *path, mode_t mode)
{
	return __mkdirat(at_fdcwd, path, mode);
}

CONSOLE_ALIAS(__mkdir, mkdir, int)(const char *, mode_t);
