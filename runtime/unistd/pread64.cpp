// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Up to n bytes from fd at off, its offset left as it is: the count, or -1.
ssize_t __pread64(int fd, void *buf, size_t n, off64_t off)
{
	return fd_call_wide4(nr_pread64, fd, reinterpret_cast<long>(buf), static_cast<long>(n), off);
}

CONSOLE_ALIAS(__pread64, pread64, ssize_t)(int, void *, size_t, off64_t);
