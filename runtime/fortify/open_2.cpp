// SPDX-License-Identifier: MIT
#include "fd.hpp"
#include "runtime.hpp"

// What _FORTIFY_SOURCE makes of open with two arguments and flags unknown
// to the compiler: the open, or the end, in glibc's words, where the flags
// create a file and so want the mode that is missing.
extern "C" int __open_2(const char *path, int flags)
{
	if (fd_creates(flags))
		__console_die("*** invalid open call: O_CREAT or O_TMPFILE without mode ***: terminated\n");
	return __open(path, flags);
}
