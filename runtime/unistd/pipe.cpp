// SPDX-License-Identifier: MIT
#include "fd.hpp"

// A pipe: pipe2 with no flags, which every ABI has, where pipe itself gives
// its ends back in registers on some.
int __pipe(int fds[2])
{
	return __pipe2(fds, 0);
}

CONSOLE_ALIAS(__pipe, pipe, int)(int[2]);
