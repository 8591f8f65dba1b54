// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Renames from (relative to olddirfd) to to (relative to newdirfd),
// replacing what is there: 0, or -1. Through renameat2, which every ABI
// has where renameat is missing on some.
int __renameat(int olddirfd, const char *from, int newdirfd, const char *to)
{
	return static_cast<int>(fd_result(call6(nr_renameat2, olddirfd, reinterpret_cast<long>(from),
						 newdirfd, reinterpret_cast<long>(to), 0, 0)));
}

CONSOLE_ALIAS(__renameat, renameat, int)(int, const char *, int, const char *);
