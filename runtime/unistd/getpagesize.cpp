// SPDX-License-Identifier: MIT
#include "fd.hpp"
#include "runtime.hpp"

// The page size, as the kernel gave it in the auxiliary vector (AT_PAGESZ);
// 4096 where there is none (the lean start-up keeps none).
int __getpagesize()
{
	for (const unsigned long *a = __console_auxv; a && *a; a += 2)
		if (*a == 6)
			return static_cast<int>(a[1]);
	return 4096;
}

CONSOLE_ALIAS(__getpagesize, getpagesize, int)();
