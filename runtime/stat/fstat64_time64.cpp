// SPDX-License-Identifier: MIT
// Built as a program with -D_TIME_BITS=64 on a 32-bit ABI has it.
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include "stat.hpp"

#ifdef CONSOLE_STAT_TIME64
// As fstat64, into glibc's struct stat of 64-bit times.
extern "C" int __fstat64_time64(int fd, stat_buf *st)
{
	if (fd < 0) {
		*__errno_location() = e_badf;
		return -1;
	}
	return __fstatat64_time64(fd, "", st, at_empty_path);
}
#endif
