// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Whether the real ids may reach path as mode asks (F_OK, R_OK, W_OK,
// X_OK): 0, or -1.
int __access(const char *path, int mode)
{
	return static_cast<int>(fd_result(call3(nr_faccessat, at_fdcwd, reinterpret_cast<long>(path), mode)));
}

CONSOLE_ALIAS(__access, access, int)(const char *, int);
