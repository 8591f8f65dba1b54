// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As chown, of a symbolic link itself.
int __lchown(const char *path, uid_t uid, gid_t gid)
{
	constexpr int at_symlink_nofollow = 0x100;
	return __fchownat(static_cast<int>(at_fdcwd), path, uid, gid, at_symlink_nofollow);
}

CONSOLE_ALIAS(__lchown, lchown, int)(const char *, uid_t, gid_t);
