// SPDX-License-Identifier: MIT
#include "fd.hpp"

// Sets path's permission bits to mode: 0, or -1.
int __chmod(const char *path, mode_t mode)
{
	return __fchmodat(at_fdcwd, path, mode, 0);
}

CONSOLE_ALIAS(__chmod, chmod, int)(const char *, mode_t);
