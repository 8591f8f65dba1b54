// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// n bytes to fd at off, its offset left as it is: the count, or -1.
ssize_t __pwrite64(int fd, const void *buf, size_t n, off64_t off)
{
	return fd_call_wide4(nr_pwrite64, fd, reinterpret_cast<long>(buf), static_cast<long>(n), off);
}

CONSOLE_ALIAS(__pwrite64, pwrite64, ssize_t)(int, const void *, size_t, off64_t);
