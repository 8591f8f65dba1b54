// SPDX-License-Identifier: MIT
// Waits for a signal that no other thread can give: until abstime on clock.
#include "thread/wait.hpp"

extern "C" int pthread_cond_clockwait(void *, void *, int clock, const timespec *abstime)
{
	return __console::wait_until(clock, abstime);
}
