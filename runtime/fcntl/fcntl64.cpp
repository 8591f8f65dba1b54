// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The descriptor operation cmd on fd, with its one argument if it takes
// one: the kernel's result, or -1. On 32-bit ABIs fcntl64, which takes
// either struct flock by its command's number.
int __fcntl64(int fd, int cmd, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, cmd);
	long arg = __builtin_va_arg(ap, long);
	__builtin_va_end(ap);
	return static_cast<int>(fd_result(call3(nr_fcntl, fd, cmd, arg)));
}

CONSOLE_ALIAS(__fcntl64, fcntl64, int)(int, int, ...);
