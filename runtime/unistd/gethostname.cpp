// SPDX-License-Identifier: MIT
#include "fd.hpp"

// The host's name into name, with its NUL: 0; or -1 and ENAMETOOLONG where
// n does not hold it, the first n bytes written as glibc's.
int __gethostname(char *name, size_t n)
{
	struct utsname u;
	if (__uname(&u) < 0)
		return -1;
	size_t len = 0;
	while (u.nodename[len])
		++len;
	size_t i = 0;
	for (; i < n && i <= len; ++i)
		name[i] = u.nodename[i];
	if (len < n)
		return 0;
	*__errno_location() = console::sys::e_nametoolong;
	return -1;
}

CONSOLE_ALIAS(__gethostname, gethostname, int)(char *, size_t);
