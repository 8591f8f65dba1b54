// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Sets the permission bits of fd's file to mode: 0, or -1.
int __fchmod(int fd, mode_t mode)
{
	return static_cast<int>(fd_result(call3(nr_fchmod, fd, mode, 0)));
}

CONSOLE_ALIAS(__fchmod, fchmod, int)(int, mode_t);
