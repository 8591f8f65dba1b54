// SPDX-License-Identifier: MIT
#include "stat.hpp"

// path's status, a symbolic link's own, into *st: 0, or -1.
extern "C" int __lstat64(const char *path, stat64_buf *st)
{
	return __fstatat64(at_fdcwd, path, st, at_symlink_nofollow);
}

CONSOLE_ALIAS(__lstat64, lstat64, int)(const char *, stat64_buf *) CONSOLE_STAT_NOEXCEPT;
