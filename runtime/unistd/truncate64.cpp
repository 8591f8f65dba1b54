// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Cuts or extends path's file to len bytes: 0, or -1.
int __truncate64(const char *path, off64_t len)
{
	return static_cast<int>(fd_call_wide(nr_truncate, reinterpret_cast<long>(path), len));
}

CONSOLE_ALIAS(__truncate64, truncate64, int)(const char *, off64_t);
