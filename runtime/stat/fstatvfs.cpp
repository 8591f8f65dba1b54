// SPDX-License-Identifier: MIT
#include "statvfs_narrow.hpp"

// As fstatvfs64, into struct statvfs.
int __fstatvfs(int fd, struct statvfs *to)
{
#ifdef CONSOLE_STATVFS64
	return __fstatvfs64(fd, to);
#else
	struct statvfs64 w;
	return statvfs_narrow(__fstatvfs64(fd, &w), w, to);
#endif
}

CONSOLE_ALIAS(__fstatvfs, fstatvfs, int)(int, struct statvfs *);
