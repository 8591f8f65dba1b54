// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Sets path's permission bits to mode: 0, or -1.
int __chmod(const char *path, mode_t mode)
{
	return static_cast<int>(fd_result(call3(nr_fchmodat, at_fdcwd, reinterpret_cast<long>(path), mode)));
}

CONSOLE_ALIAS(__chmod, chmod, int)(const char *, mode_t);
