// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The device request on fd, with its one argument if it takes one: the
// kernel's result, or -1.
int __ioctl(int fd, unsigned long request, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, request);
	long arg = __builtin_va_arg(ap, long);
	__builtin_va_end(ap);
	return static_cast<int>(fd_result(call3(nr_ioctl, fd, static_cast<long>(request), arg)));
}

CONSOLE_ALIAS(__ioctl, ioctl, int)(int, unsigned long, ...);
