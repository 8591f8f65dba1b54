// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As ftruncate64, within off_t.
int __ftruncate(int fd, off_t len)
{
	return __ftruncate64(fd, len);
}

CONSOLE_ALIAS(__ftruncate, ftruncate, int)(int, off_t);
