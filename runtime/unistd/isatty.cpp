// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// 1 where fd is a terminal; else 0 with errno (ENOTTY, EBADF), as glibc's:
// whether the terminal's attributes can be read.
int __isatty(int fd)
{
	alignas(8) char attributes[64];	// the largest kernel termios is 44 bytes
	return fd_result(call3(nr_ioctl, fd, tcgets, reinterpret_cast<long>(attributes))) == 0;
}

CONSOLE_ALIAS(__isatty, isatty, int)(int);
