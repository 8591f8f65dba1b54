// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// From fd into n buffers in turn: the count read, or -1.
ssize_t __readv(int fd, const struct iovec *iov, int n)
{
	return fd_result(call3(nr_readv, fd, reinterpret_cast<long>(iov), n));
}

CONSOLE_ALIAS(__readv, readv, ssize_t)(int, const struct iovec *, int);
