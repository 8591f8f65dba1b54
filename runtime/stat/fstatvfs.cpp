// SPDX-License-Identifier: MIT
#include "statvfs_narrow.hpp"

// As fstatvfs64, into struct statvfs.
int __fstatvfs(int fd, struct statvfs *to)
{
	return statvfs_of(__fstatvfs64, fd, to);
}

CONSOLE_ALIAS(__fstatvfs, fstatvfs, int)(int, struct statvfs *);
