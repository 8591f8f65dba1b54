// SPDX-License-Identifier: MIT
#include "rlimit.hpp"

// This process's limit of resource into *to: 0, or -1.
int __getrlimit64(int resource, rlimit64 *to)
{
	return __prlimit64(0, resource, nullptr, to);
}

CONSOLE_ALIAS(__getrlimit64, getrlimit64, int)(int, rlimit64 *);
