// SPDX-License-Identifier: MIT
#include "stat.hpp"

// path's status, a symbolic link's own, into *st: 0, or -1.
extern "C" int __lstat(const char *path, stat_buf *st)
{
	return __fstatat(at_fdcwd, path, st, at_symlink_nofollow);
}

CONSOLE_ALIAS(__lstat, lstat, int)(const char *, stat_buf *) CONSOLE_STAT_NOEXCEPT;
