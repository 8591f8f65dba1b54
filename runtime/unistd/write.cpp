// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Up to n bytes of buf to fd: the count written, or -1.
ssize_t __write(int fd, const void *buf, size_t n)
{
	return fd_result(call3(nr_write, fd, reinterpret_cast<long>(buf), static_cast<long>(n)));
}

CONSOLE_ALIAS(__write, write, ssize_t)(int, const void *, size_t);
