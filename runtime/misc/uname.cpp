// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// glibc's struct utsname: the kernel's, six fields of 65 bytes.
struct utsname {
	char sysname[65], nodename[65], release[65], version[65], machine[65], domainname[65];
};

// The system's names into *u: 0, or -1.
int __uname(struct utsname *u)
{
	return static_cast<int>(fd_result(call3(nr_uname, reinterpret_cast<long>(u), 0, 0)));
}

CONSOLE_ALIAS(__uname, uname, int)(struct utsname *);
