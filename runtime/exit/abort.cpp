// SPDX-License-Identifier: MIT
#include "end.hpp"
#include "runtime.hpp"

// SIGABRT to this process, whose disposition nothing here changes; a trap
// should it be ignored, blocked or caught and return.
void abort()
{
	using namespace console::sys;
	call3(nr_kill, call3(nr_getpid, 0, 0, 0), 6, 0);
	console::trap();
}
