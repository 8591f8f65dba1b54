// SPDX-License-Identifier: MIT
#include "sysinfo.hpp"

using namespace console::sys;

// The system's uptime, load, memory and processes into *info: 0, or -1.
int __sysinfo(struct sysinfo *info)
{
	return static_cast<int>(fd_result(call3(nr_sysinfo, reinterpret_cast<long>(info), 0, 0)));
}

CONSOLE_ALIAS(__sysinfo, sysinfo, int)(struct sysinfo *);
