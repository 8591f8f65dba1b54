// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// As access, path relative to dirfd; with flags (AT_EACCESS,
// AT_SYMLINK_NOFOLLOW) through faccessat2, which takes them.
int __faccessat(int dirfd, const char *path, int mode, int flags)
{
	if (!flags)
		return static_cast<int>(fd_result(call3(nr_faccessat, dirfd, reinterpret_cast<long>(path), mode)));
	return static_cast<int>(
		fd_result(call6(nr_faccessat2, dirfd, reinterpret_cast<long>(path), mode, flags, 0, 0)));
}

CONSOLE_ALIAS(__faccessat, faccessat, int)(int, const char *, int, int);
