// SPDX-License-Identifier: MIT
// Built as a program with -D_TIME_BITS=64 on a 32-bit ABI has it.
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include "stat.hpp"

#ifdef CONSOLE_STAT_TIME64
// As utimensat, from glibc's struct timespec of 64-bit seconds.
extern "C" int __utimensat64(int dirfd, const char *path, const struct timespec *times, int flags)
{
	return stat_set_times(dirfd, path, times, flags);
}
#endif
