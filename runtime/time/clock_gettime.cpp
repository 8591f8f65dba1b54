// SPDX-License-Identifier: MIT
#include "clock.hpp"

// Reads a clock and turns -errno into errno and -1; clock_gettime is its weak alias.
extern "C" int __clock_gettime(int id, timespec *ts)
{
	long r = __console_clock(id, ts, false);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return 0;
}

extern "C" [[gnu::weak, gnu::alias("__clock_gettime")]] int clock_gettime(int id, timespec *ts);
