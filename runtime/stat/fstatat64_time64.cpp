// SPDX-License-Identifier: MIT
// Built as a program with -D_TIME_BITS=64 on a 32-bit ABI has it.
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include "stat.hpp"

#ifdef CONSOLE_STAT_TIME64
// As fstatat64, into glibc's struct stat of 64-bit times.
extern "C" int __fstatat64_time64(int dirfd, const char *path, stat_buf *st, int flags)
{
	return stat_fill(dirfd, path, st, flags);
}
#endif
