// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// A symbolic link path (relative to dirfd) holding target: 0, or -1.
int __symlinkat(const char *target, int dirfd, const char *path)
{
	return static_cast<int>(fd_result(call3(nr_symlinkat, reinterpret_cast<long>(target), dirfd, reinterpret_cast<long>(path))));
}

CONSOLE_ALIAS(__symlinkat, symlinkat, int)(const char *, int, const char *);
