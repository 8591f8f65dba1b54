// SPDX-License-Identifier: MIT
#include "fd.hpp"
#include "runtime.hpp"

// The page size, as the kernel gave it in the auxiliary vector (AT_PAGESZ);
// 4096 where there is none (the lean start-up keeps none).
int __getpagesize()
{
	unsigned long v;
	return __console_auxval(6, &v) ? static_cast<int>(v) : 4096;
}

CONSOLE_ALIAS(__getpagesize, getpagesize, int)();
