// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As ttyname_r, into a buffer of its own: the name, or null and errno.
char *__ttyname(int fd)
{
	static char name[4096];
	return __ttyname_r(fd, name, sizeof name) ? nullptr : name;
}

CONSOLE_ALIAS(__ttyname, ttyname, char *)(int);
