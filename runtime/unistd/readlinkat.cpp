// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Up to n bytes of what the symbolic link path (relative to dirfd) holds,
// with no terminating zero: the count, or -1.
ssize_t __readlinkat(int dirfd, const char *path, char *buf, size_t n)
{
	return fd_result(call6(nr_readlinkat, dirfd, reinterpret_cast<long>(path), reinterpret_cast<long>(buf), static_cast<long>(n), 0, 0));
}

CONSOLE_ALIAS(__readlinkat, readlinkat, ssize_t)(int, const char *, char *, size_t);
