// SPDX-License-Identifier: MIT
#include "statvfs_narrow.hpp"

// As statvfs64, into struct statvfs.
int __statvfs(const char *path, struct statvfs *to)
{
#ifdef CONSOLE_STATVFS64
	return __statvfs64(path, to);
#else
	struct statvfs64 w;
	return statvfs_narrow(__statvfs64(path, &w), w, to);
#endif
}

CONSOLE_ALIAS(__statvfs, statvfs, int)(const char *, struct statvfs *);
