// SPDX-License-Identifier: MIT
#include "stdio.hpp"

using namespace console::sys;

// from's file named to, replacing any there: 0, or -1 with errno.
int rename(const char *from, const char *to)
{
	return static_cast<int>(fd_result(call6(nr_renameat2, at_fdcwd, reinterpret_cast<long>(from),
					 at_fdcwd, reinterpret_cast<long>(to), 0, 0)));
}
