// SPDX-License-Identifier: MIT
#include "stdio.hpp"

using namespace console::sys;

// A stream on fd, whose open access must allow mode's; "a" sets its
// O_APPEND, "e" its close-on-exec, as glibc does. Null with errno.
FILE *fdopen(int fd, const char *mode)
{
	int o;
	int flags = __console_mode(mode, &o);
	if (flags < 0)
		return nullptr;
	long fl = fd_result(call3(nr_fcntl, fd, 3, 0));	// F_GETFL
	if (fl < 0)
		return nullptr;
	long acc = fl & 3;
	if ((!(flags & f_nord) && acc == 1) || (!(flags & f_nowr) && acc == 0)) {
		set_errno(e_inval);
		return nullptr;
	}
	if ((flags & f_append) && !(fl & o_append) &&
	    fd_result(call3(nr_fcntl, fd, 4, fl | o_append)) < 0)	// F_SETFL
		return nullptr;
	if ((o & o_cloexec) && fd_result(call3(nr_fcntl, fd, 2, 1)) < 0)	// F_SETFD
		return nullptr;
	return __console_stream(fd, flags);
}
