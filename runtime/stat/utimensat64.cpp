// SPDX-License-Identifier: MIT
// Built as a program with -D_TIME_BITS=64 on a 32-bit ABI has it.
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include "stat.hpp"

#ifdef CONSOLE_STAT_TIME64
using namespace console::sys;

// As utimensat, from glibc's struct timespec of 64-bit seconds.
extern "C" int __utimensat64(int dirfd, const char *path, const struct timespec *times, int flags)
{
	struct {
		long long sec, nsec;
	} t[2];
	if (times)
		for (int i = 0; i < 2; ++i)
			t[i] = {times[i].tv_sec, times[i].tv_nsec};
	return static_cast<int>(fd_result(call6(nr_utimensat, dirfd, reinterpret_cast<long>(path),
						 times ? reinterpret_cast<long>(t) : 0, flags, 0, 0)));
}
#endif
