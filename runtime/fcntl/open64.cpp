// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// As open, for a file of any size: O_LARGEFILE on a 32-bit ABI.
int __open64(const char *path, int flags, ...)
{
	unsigned mode = 0;
	if (fd_takes_mode(flags)) {
		__builtin_va_list ap;
		__builtin_va_start(ap, flags);
		mode = __builtin_va_arg(ap, unsigned);
		__builtin_va_end(ap);
	}
	return __openat(at_fdcwd, path, flags | static_cast<int>(o_largefile), mode);
}

CONSOLE_ALIAS(__open64, open64, int)(const char *, int, ...);
