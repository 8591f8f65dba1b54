// SPDX-License-Identifier: MIT
// The error number itself, not -1 and errno; a thread's processor-time
// clock is refused, as glibc refuses it.
#include "clock.hpp"

extern "C" int clock_nanosleep(int id, int flags, const timespec *req, timespec *rem)
{
	if (id == 3)	// CLOCK_THREAD_CPUTIME_ID
		return __console::einval;
	return static_cast<int>(-__console_sleep(id, flags, req, rem));
}
