// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Releases fd: 0, or -1. The descriptor is gone whatever the kernel says,
// EINTR too, so it is never retried.
int __close(int fd)
{
	return static_cast<int>(fd_result(call3(nr_close, fd, 0, 0)));
}

CONSOLE_ALIAS(__close, close, int)(int);
