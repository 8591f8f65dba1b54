// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Writes fd's file out to its device: 0, or -1.
int __fsync(int fd)
{
	return static_cast<int>(fd_result(call3(nr_fsync, fd, 0, 0)));
}

CONSOLE_ALIAS(__fsync, fsync, int)(int);
