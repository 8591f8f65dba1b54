// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// from's file named to, replacing any there: 0, or -1 with errno.
int rename(const char *from, const char *to)
{
	return __renameat(at_fdcwd, from, at_fdcwd, to);
}
