// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// A new folder path relative to dirfd, mode less the umask: 0, or -1.
int __mkdirat(int dirfd, const char *path, mode_t mode)
{
	return static_cast<int>(fd_result(call3(nr_mkdirat, dirfd, reinterpret_cast<long>(path), mode)));
}

CONSOLE_ALIAS(__mkdirat, mkdirat, int)(int, const char *, mode_t);
