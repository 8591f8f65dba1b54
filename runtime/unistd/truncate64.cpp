// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Cuts or extends path's file to len bytes: 0, or -1. Where long is 32-bit,
// len goes in two registers, high first on a big-endian ABI, from an even
// one where the ABI pairs them so; n32 takes it in one.
int __truncate64(const char *path, off64_t len)
{
	long p = reinterpret_cast<long>(path);
#if __SIZEOF_LONG__ == 8
	return static_cast<int>(fd_result(call3(nr_truncate, p, len, 0)));
#elif defined(CONSOLE_SYS_WIDE)
	return static_cast<int>(fd_result64(call3w(nr_truncate, p, len, 0)));
#else
	fd_halves h(len);
	return static_cast<int>(fd_result(pair_pad ? call6(nr_truncate, p, 0, h.first, h.second, 0, 0)
						   : call3(nr_truncate, p, h.first, h.second)));
#endif
}

CONSOLE_ALIAS(__truncate64, truncate64, int)(const char *, off64_t);
