// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As truncate64, within off_t.
int __truncate(const char *path, off_t len)
{
	return __truncate64(path, len);
}

CONSOLE_ALIAS(__truncate, truncate, int)(const char *, off_t);
