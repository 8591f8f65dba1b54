// SPDX-License-Identifier: MIT
#include "stat.hpp"

// path's status, through its symbolic links, into *st: 0, or -1.
extern "C" int __stat(const char *path, stat_buf *st)
{
	return __fstatat(at_fdcwd, path, st, 0);
}

CONSOLE_ALIAS(__stat, stat, int)(const char *, stat_buf *) CONSOLE_STAT_NOEXCEPT;
