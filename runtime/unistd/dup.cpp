// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// A copy of fd on the lowest free descriptor: it, or -1.
int __dup(int fd)
{
	return static_cast<int>(fd_result(call3(nr_dup, fd, 0, 0)));
}

CONSOLE_ALIAS(__dup, dup, int)(int);
