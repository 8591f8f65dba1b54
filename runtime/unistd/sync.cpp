// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Writes every file system's cached changes out; it cannot fail.
void __sync()
{
	call3(nr_sync, 0, 0, 0);
}

CONSOLE_ALIAS(__sync, sync, void)();
