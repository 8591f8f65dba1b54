// SPDX-License-Identifier: MIT
#include "rlimit.hpp"

// Sets this process's limit of resource to *from: 0, or -1.
int __setrlimit64(int resource, const rlimit64 *from)
{
	return __prlimit64(0, resource, from, nullptr);
}

CONSOLE_ALIAS(__setrlimit64, setrlimit64, int)(int, const rlimit64 *);
