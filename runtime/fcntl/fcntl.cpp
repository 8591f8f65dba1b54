// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// As fcntl64: the kernel tells the two struct flock apart by the command.
int __fcntl(int fd, int cmd, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, cmd);
	long arg = __builtin_va_arg(ap, long);
	__builtin_va_end(ap);
	return static_cast<int>(fd_result(call3(nr_fcntl, fd, cmd, arg)));
}

CONSOLE_ALIAS(__fcntl, fcntl, int)(int, int, ...);
