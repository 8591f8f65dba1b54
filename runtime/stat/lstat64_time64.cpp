// SPDX-License-Identifier: MIT
// Built as a program with -D_TIME_BITS=64 on a 32-bit ABI has it.
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include "stat.hpp"

#ifdef CONSOLE_STAT_TIME64
// As lstat64, into glibc's struct stat of 64-bit times.
extern "C" int __lstat64_time64(const char *path, stat_buf *st)
{
	return __fstatat64_time64(at_fdcwd, path, st, at_symlink_nofollow);
}
#endif
