// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// The file or empty directory at path removed: 0, or -1 with errno.
int remove(const char *path)
{
	if (!__unlinkat(at_fdcwd, path, 0))
		return 0;
	return *__errno_location() == e_isdir ? __unlinkat(at_fdcwd, path, 0x200) : -1;	// AT_REMOVEDIR
}
