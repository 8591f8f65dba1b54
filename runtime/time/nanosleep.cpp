// SPDX-License-Identifier: MIT
#include "clock.hpp"

// Sleeps for a relative time on clock 0, CLOCK_REALTIME, -errno turned into errno and -1;
// nanosleep is its weak alias.
extern "C" int __nanosleep(const timespec *req, timespec *rem)
{
	long r = __console_sleep(0, 0, req, rem);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return 0;
}

extern "C" [[gnu::weak, gnu::alias("__nanosleep")]] int nanosleep(const timespec *req, timespec *rem);
