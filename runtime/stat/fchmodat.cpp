// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// As chmod, path relative to dirfd. The call takes no flags: any, even
// AT_SYMLINK_NOFOLLOW, is EINVAL.
int __fchmodat(int dirfd, const char *path, mode_t mode, int flags)
{
	if (flags) {
		*__errno_location() = e_inval;
		return -1;
	}
	return static_cast<int>(fd_result(call3(nr_fchmodat, dirfd, reinterpret_cast<long>(path), mode)));
}

CONSOLE_ALIAS(__fchmodat, fchmodat, int)(int, const char *, mode_t, int);
