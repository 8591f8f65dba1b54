// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As fchownat from the current folder, a link followed.
int __chown(const char *path, uid_t uid, gid_t gid)
{
	return __fchownat(static_cast<int>(at_fdcwd), path, uid, gid, 0);
}

CONSOLE_ALIAS(__chown, chown, int)(const char *, uid_t, gid_t);
