// SPDX-License-Identifier: MIT
#include "fd.hpp"
#include "runtime.hpp"

// As __open_2, for openat64.
extern "C" int __openat64_2(int dirfd, const char *path, int flags)
{
	if (fd_creates(flags))
		__console_die("*** invalid openat64 call: O_CREAT or O_TMPFILE without mode ***: terminated\n");
	return __openat64(dirfd, path, flags);
}
