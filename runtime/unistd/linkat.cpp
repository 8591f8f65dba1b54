// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// A new name to (relative to newdirfd) for the file from (relative to
// olddirfd): 0, or -1.
int __linkat(int olddirfd, const char *from, int newdirfd, const char *to, int flags)
{
	return static_cast<int>(
		fd_result(call6(nr_linkat, olddirfd, reinterpret_cast<long>(from), newdirfd, reinterpret_cast<long>(to), flags, 0)));
}

CONSOLE_ALIAS(__linkat, linkat, int)(int, const char *, int, const char *, int);
