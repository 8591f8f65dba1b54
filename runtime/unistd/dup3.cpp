// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// fd copied onto to, which is closed first if open, with flags
// (O_CLOEXEC): to, or -1; EINVAL where the two are the same.
int __dup3(int fd, int to, int flags)
{
	return static_cast<int>(fd_result(call3(nr_dup3, fd, to, flags)));
}

CONSOLE_ALIAS(__dup3, dup3, int)(int, int, int);
