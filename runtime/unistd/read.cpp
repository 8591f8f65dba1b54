// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Up to n bytes from fd into buf: the count, 0 at its end, or -1.
ssize_t __read(int fd, void *buf, size_t n)
{
	return fd_result(call3(nr_read, fd, reinterpret_cast<long>(buf), static_cast<long>(n)));
}

CONSOLE_ALIAS(__read, read, ssize_t)(int, void *, size_t);
