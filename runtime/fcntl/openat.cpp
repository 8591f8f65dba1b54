// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Opens path relative to dirfd: the lowest free descriptor, or -1. The mode
// is there, and read, only where the call creates a file.
int __openat(int dirfd, const char *path, int flags, ...)
{
	unsigned mode = 0;
	if (fd_takes_mode(flags)) {
		__builtin_va_list ap;
		__builtin_va_start(ap, flags);
		mode = __builtin_va_arg(ap, unsigned);
		__builtin_va_end(ap);
	}
	return static_cast<int>(fd_result(call6(nr_openat, dirfd, reinterpret_cast<long>(path),
						 flags, mode, 0, 0)));
}

CONSOLE_ALIAS(__openat, openat, int)(int, const char *, int, ...);
