// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Writes fd's file's data (and what reading it needs) out to its device: 0, or -1.
int __fdatasync(int fd)
{
	return static_cast<int>(fd_result(call3(nr_fdatasync, fd, 0, 0)));
}

CONSOLE_ALIAS(__fdatasync, fdatasync, int)(int);
