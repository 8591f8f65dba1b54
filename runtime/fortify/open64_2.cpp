// SPDX-License-Identifier: MIT
#include "fd.hpp"
#include "runtime.hpp"

// As __open_2, for open64.
extern "C" int __open64_2(const char *path, int flags)
{
	if (fd_creates(flags))
		__console_die("*** invalid open64 call: O_CREAT or O_TMPFILE without mode ***: terminated\n");
	return __open64(path, flags);
}
