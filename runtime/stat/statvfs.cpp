// SPDX-License-Identifier: MIT
#include "statvfs_narrow.hpp"

// As statvfs64, into struct statvfs.
int __statvfs(const char *path, struct statvfs *to)
{
	return statvfs_of(__statvfs64, path, to);
}

CONSOLE_ALIAS(__statvfs, statvfs, int)(const char *, struct statvfs *);
