// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// As chown, of fd's file.
int __fchown(int fd, uid_t uid, gid_t gid)
{
	return static_cast<int>(fd_result(call3(nr_fchown, fd, static_cast<long>(uid), static_cast<long>(gid))));
}

CONSOLE_ALIAS(__fchown, fchown, int)(int, uid_t, gid_t);
