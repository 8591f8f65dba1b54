// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The system's names into *u: 0, or -1.
int __uname(struct utsname *u)
{
	return static_cast<int>(fd_result(call3(nr_uname, reinterpret_cast<long>(u), 0, 0)));
}

CONSOLE_ALIAS(__uname, uname, int)(struct utsname *);
