// SPDX-License-Identifier: MIT
#include "statvfs.hpp"

using namespace console::sys;

// The file system that path is on, its sizes and settings into *to: 0, or -1.
int __statvfs64(const char *path, struct statvfs64 *to)
{
	kernel_statfs k;
	if (statfs_call(nr_statfs, reinterpret_cast<long>(path), &k) < 0)
		return -1;
	statvfs_fill(*to, k);
	return 0;
}

CONSOLE_ALIAS(__statvfs64, statvfs64, int)(const char *, struct statvfs64 *);
