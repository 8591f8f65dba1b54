// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Removes path relative to dirfd, a directory with AT_REMOVEDIR: 0, or -1.
int __unlinkat(int dirfd, const char *path, int flags)
{
	return static_cast<int>(
		fd_result(call3(nr_unlinkat, dirfd, reinterpret_cast<long>(path), flags)));
}

CONSOLE_ALIAS(__unlinkat, unlinkat, int)(int, const char *, int);
