// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Sets pid's (0: this process's) limit of resource to *to where to is not
// null, and reads the one before into *from where that is not: 0, or -1.
int __prlimit64(pid_t pid, int resource, const __console_rlimit64 *to, __console_rlimit64 *from)
{
	return static_cast<int>(fd_result(call6(nr_prlimit64, pid, resource, reinterpret_cast<long>(to),
						reinterpret_cast<long>(from), 0, 0)));
}

CONSOLE_ALIAS(__prlimit64, prlimit64, int)(pid_t, int, const __console_rlimit64 *, __console_rlimit64 *);
