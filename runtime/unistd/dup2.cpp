// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// fd copied onto to: to, or -1. Through dup3, which every ABI has and which
// refuses two equal descriptors: for those, to where fd is open, as POSIX
// has it, else EBADF.
int __dup2(int fd, int to)
{
	if (fd == to) {
		long r = fd_result(call3(nr_fcntl, fd, 1 /* F_GETFD */, 0));
		return r < 0 ? -1 : to;
	}
	return __dup3(fd, to, 0);
}

CONSOLE_ALIAS(__dup2, dup2, int)(int, int);
