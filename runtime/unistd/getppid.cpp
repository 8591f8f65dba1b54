// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The parent process's id; it cannot fail. Where the family has it as a call's
// second result, that.
pid_t __getppid()
{
#ifdef CONSOLE_SYS_SECOND
	return static_cast<pid_t>(call_second(nr_getppid));
#else
	return static_cast<pid_t>(call3(nr_getppid, 0, 0, 0));
#endif
}

CONSOLE_ALIAS(__getppid, getppid, pid_t)();
