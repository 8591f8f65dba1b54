// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The process's id; it cannot fail.
pid_t __getpid()
{
	return static_cast<pid_t>(call3(nr_getpid, 0, 0, 0));
}

CONSOLE_ALIAS(__getpid, getpid, pid_t)();
