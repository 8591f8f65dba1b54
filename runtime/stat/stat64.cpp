// SPDX-License-Identifier: MIT
#include "stat.hpp"

// path's status, through its symbolic links, into *st: 0, or -1.
extern "C" int __stat64(const char *path, stat64_buf *st)
{
	return __fstatat64(at_fdcwd, path, st, 0);
}

CONSOLE_ALIAS(__stat64, stat64, int)(const char *, stat64_buf *) CONSOLE_STAT_NOEXCEPT;
