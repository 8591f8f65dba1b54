// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// n buffers in turn to fd, in one write: the count written, or -1.
ssize_t __writev(int fd, const struct iovec *iov, int n)
{
	return fd_result(call3(nr_writev, fd, reinterpret_cast<long>(iov), n));
}

CONSOLE_ALIAS(__writev, writev, ssize_t)(int, const struct iovec *, int);
