// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Makes path the current folder: 0, or -1.
int __chdir(const char *path)
{
	return static_cast<int>(fd_result(call3(nr_chdir, reinterpret_cast<long>(path), 0, 0)));
}

CONSOLE_ALIAS(__chdir, chdir, int)(const char *);
