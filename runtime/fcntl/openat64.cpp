// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// As openat, for a file of any size: on a 32-bit ABI O_LARGEFILE, as
// glibc's, which a 64-bit kernel sets of itself.
int __openat64(int dirfd, const char *path, int flags, ...)
{
	unsigned mode = 0;
	if (fd_takes_mode(flags)) {
		__builtin_va_list ap;
		__builtin_va_start(ap, flags);
		mode = __builtin_va_arg(ap, unsigned);
		__builtin_va_end(ap);
	}
	return __openat(dirfd, path, flags | static_cast<int>(o_largefile), mode);
}

CONSOLE_ALIAS(__openat64, openat64, int)(int, const char *, int, ...);
