// SPDX-License-Identifier: MIT
// Waits for a signal that no other thread can give: until abstime on
// CLOCK_REALTIME.
#include "thread/wait.hpp"

extern "C" int pthread_cond_timedwait(void *, void *, const timespec *abstime)
{
	return __console::wait_until(0, abstime);
}
