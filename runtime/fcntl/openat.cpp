// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Opens path relative to dirfd: the lowest free descriptor, or -1.
int __openat(int dirfd, const char *path, int flags, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, flags);
	unsigned mode = fd_mode(flags, ap);
	__builtin_va_end(ap);
	return static_cast<int>(fd_result(call6(nr_openat, dirfd, reinterpret_cast<long>(path),
						 flags, mode, 0, 0)));
}

CONSOLE_ALIAS(__openat, openat, int)(int, const char *, int, ...);
