// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As pwrite64, at an offset of off_t.
ssize_t __pwrite(int fd, const void *buf, size_t n, off_t off)
{
	return __pwrite64(fd, buf, n, off);
}

CONSOLE_ALIAS(__pwrite, pwrite, ssize_t)(int, const void *, size_t, off_t);
