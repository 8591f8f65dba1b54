// SPDX-License-Identifier: MIT
#include "stat.hpp"

// fd's status into *st: 0, or -1. A negative fd is EBADF, as glibc's, not
// the current directory that AT_FDCWD would name.
extern "C" int __fstat(int fd, stat_buf *st)
{
	if (fd < 0) {
		*__errno_location() = e_badf;
		return -1;
	}
	return __fstatat(fd, "", st, at_empty_path);
}

CONSOLE_ALIAS(__fstat, fstat, int)(int, stat_buf *) CONSOLE_STAT_NOEXCEPT;
