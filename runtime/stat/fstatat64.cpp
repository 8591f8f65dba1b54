// SPDX-License-Identifier: MIT
#include "stat.hpp"

// As fstatat, into struct stat64, which takes any file's numbers.
int __fstatat64(int dirfd, const char *path, stat64_buf *st, int flags)
{
	return stat_fill(dirfd, path, st, flags);
}

CONSOLE_ALIAS(__fstatat64, fstatat64, int)(int, const char *, stat64_buf *, int) CONSOLE_STAT_NOEXCEPT;
