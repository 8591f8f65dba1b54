// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// struct timespec as the C library has it: time_t is long but on RV32.
struct timespec {
#ifdef CONSOLE_SYS_OFF64
	long long tv_sec;
#else
	long tv_sec;
#endif
	long tv_nsec;
};

// Sets path's (relative to dirfd) access and modification times to
// times[0] and times[1], or to now where times is null: 0, or -1. The
// kernel takes 64-bit seconds: on a 32-bit ABI utimensat_time64.
int __utimensat(int dirfd, const char *path, const struct timespec *times, int flags)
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

CONSOLE_ALIAS(__utimensat, utimensat, int)(int, const char *, const struct timespec *, int);
