// SPDX-License-Identifier: MIT
// A timed wait with one thread: nobody can signal or unlock, so it lasts
// until its deadline, as glibc's does, and then times out.
#pragma once

#include "locale/errno.hpp"
#include "time/clock.hpp"

#ifndef ETIMEDOUT
#define ETIMEDOUT 110
#endif
#ifndef EINTR
#define EINTR 4
#endif

namespace __console {
// Sleeps until abstime on clock: ETIMEDOUT, or the clock's error.
inline int wait_until(int clock, const timespec *abstime)
{
	long r;
	while ((r = __console_sleep(clock, 1 /* TIMER_ABSTIME */, abstime, nullptr)) == -EINTR) {
	}
	return r ? static_cast<int>(-r) : ETIMEDOUT;
}
} // namespace __console
