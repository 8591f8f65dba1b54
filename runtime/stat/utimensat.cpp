// SPDX-License-Identifier: MIT
#include "stat.hpp"

// Sets path's (relative to dirfd) access and modification times to
// times[0] and times[1], or to now where times is null: 0, or -1.
int __utimensat(int dirfd, const char *path, const struct timespec *times, int flags)
{
	return stat_set_times(dirfd, path, times, flags);
}

CONSOLE_ALIAS(__utimensat, utimensat, int)(int, const char *, const struct timespec *, int) CONSOLE_STAT_NOEXCEPT;
