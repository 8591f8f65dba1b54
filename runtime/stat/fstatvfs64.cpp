// SPDX-License-Identifier: MIT
#include "statvfs.hpp"

using namespace console::sys;

// As statvfs64, of the file system that fd's file is on.
int __fstatvfs64(int fd, struct statvfs64 *to)
{
	kernel_statfs k;
	if (statfs_call(nr_fstatfs, fd, &k) < 0)
		return -1;
	statvfs_fill(*to, k);
	return 0;
}

CONSOLE_ALIAS(__fstatvfs64, fstatvfs64, int)(int, struct statvfs64 *);
