// SPDX-License-Identifier: MIT
// struct sysinfo, the kernel's as glibc's is: counts of long, padded to
// the same size on every ABI.
#pragma once

#include "fd.hpp"

struct sysinfo {
	long uptime;
	unsigned long loads[3], totalram, freeram, sharedram, bufferram, totalswap, freeswap;
	unsigned short procs, pad;
	unsigned long totalhigh, freehigh;
	unsigned mem_unit;
	char _f[20 - 2 * sizeof(long) - sizeof(int) > 0 ? 20 - 2 * sizeof(long) - sizeof(int) : 1];
};

extern "C" int __sysinfo(struct sysinfo *info);
