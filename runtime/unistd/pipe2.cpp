// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// A pipe, its read end in fds[0] and its write end in fds[1], with flags
// (O_CLOEXEC, O_NONBLOCK): 0, or -1.
int __pipe2(int fds[2], int flags)
{
	return static_cast<int>(fd_result(call3(nr_pipe2, reinterpret_cast<long>(fds), flags, 0)));
}

CONSOLE_ALIAS(__pipe2, pipe2, int)(int[2], int);
