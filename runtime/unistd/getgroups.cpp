// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The process's supplementary groups, up to n of them into groups (n 0:
// none, only their count): the count, or -1 (EINVAL where n is too few).
int __getgroups(int n, gid_t *groups)
{
	return static_cast<int>(fd_result(call3(nr_getgroups, n, reinterpret_cast<long>(groups), 0)));
}

CONSOLE_ALIAS(__getgroups, getgroups, int)(int, gid_t *);
