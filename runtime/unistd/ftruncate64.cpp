// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Cuts or extends fd's file to len bytes: 0, or -1.
int __ftruncate64(int fd, off64_t len)
{
	return static_cast<int>(fd_call_wide(nr_ftruncate, fd, len));
}

CONSOLE_ALIAS(__ftruncate64, ftruncate64, int)(int, off64_t);
