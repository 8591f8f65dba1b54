// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The parent process's id; it cannot fail.
pid_t __getppid()
{
	return static_cast<pid_t>(fd_id(nr_getppid));
}

CONSOLE_ALIAS(__getppid, getppid, pid_t)();
