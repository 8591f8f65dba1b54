// SPDX-License-Identifier: MIT
#include "stat.hpp"

// path's status relative to dirfd into *st: 0, or -1. On a 32-bit ABI an
// inode, size or time past struct stat's fields is EOVERFLOW, as glibc's.
int __fstatat(int dirfd, const char *path, stat_buf *st, int flags)
{
	return stat_fill(dirfd, path, st, flags);
}

CONSOLE_ALIAS(__fstatat, fstatat, int)(int, const char *, stat_buf *, int) CONSOLE_STAT_NOEXCEPT;
