// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Opens path: the lowest free descriptor, or -1. openat from the current
// directory, which every ABI has.
int __open(const char *path, int flags, ...)
{
	unsigned mode = 0;
	if (fd_takes_mode(flags)) {
		__builtin_va_list ap;
		__builtin_va_start(ap, flags);
		mode = __builtin_va_arg(ap, unsigned);
		__builtin_va_end(ap);
	}
	return __openat(at_fdcwd, path, flags, mode);
}

CONSOLE_ALIAS(__open, open, int)(const char *, int, ...);
