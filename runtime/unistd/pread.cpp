// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As pread64, at an offset of off_t.
ssize_t __pread(int fd, void *buf, size_t n, off_t off)
{
	return __pread64(fd, buf, n, off);
}

CONSOLE_ALIAS(__pread, pread, ssize_t)(int, void *, size_t, off_t);
