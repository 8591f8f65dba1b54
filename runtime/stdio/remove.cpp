// SPDX-License-Identifier: MIT
#include "stdio.hpp"

using namespace console::sys;

// The file or empty directory at path removed: 0, or -1 with errno.
int remove(const char *path)
{
	long r = call3(nr_unlinkat, at_fdcwd, reinterpret_cast<long>(path), 0);
	if (r == -e_isdir)
		r = call3(nr_unlinkat, at_fdcwd, reinterpret_cast<long>(path), 0x200);	// AT_REMOVEDIR
	return static_cast<int>(fd_result(r));
}
