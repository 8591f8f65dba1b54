// SPDX-License-Identifier: MIT
#include "fd.hpp"

// Up to n bytes of what the symbolic link path holds: the count, or -1.
ssize_t __readlink(const char *path, char *buf, size_t n)
{
	return __readlinkat(at_fdcwd, path, buf, n);
}

CONSOLE_ALIAS(__readlink, readlink, ssize_t)(const char *, char *, size_t);
