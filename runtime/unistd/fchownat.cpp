// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Gives path, relative to dirfd, the owner uid and group gid (-1 each
// leaves it): 0, or -1. flags: AT_SYMLINK_NOFOLLOW, AT_EMPTY_PATH.
int __fchownat(int dirfd, const char *path, uid_t uid, gid_t gid, int flags)
{
	return static_cast<int>(fd_result(call6(nr_fchownat, dirfd, reinterpret_cast<long>(path),
						static_cast<long>(uid), static_cast<long>(gid), flags, 0)));
}

CONSOLE_ALIAS(__fchownat, fchownat, int)(int, const char *, uid_t, gid_t, int);
