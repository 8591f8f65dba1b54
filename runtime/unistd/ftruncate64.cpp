// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Cuts or extends fd's file to len bytes: 0, or -1. len goes to the kernel
// as truncate64's does.
int __ftruncate64(int fd, off64_t len)
{
#if __SIZEOF_LONG__ == 8
	return static_cast<int>(fd_result(call3(nr_ftruncate, fd, len, 0)));
#elif defined(CONSOLE_SYS_WIDE)
	return static_cast<int>(fd_result64(call3w(nr_ftruncate, fd, len, 0)));
#else
	fd_halves h(len);
	return static_cast<int>(fd_result(pair_pad ? call6(nr_ftruncate, fd, 0, h.first, h.second, 0, 0)
						   : call3(nr_ftruncate, fd, h.first, h.second)));
#endif
}

CONSOLE_ALIAS(__ftruncate64, ftruncate64, int)(int, off64_t);
