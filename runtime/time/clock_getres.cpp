// SPDX-License-Identifier: MIT
#include "clock.hpp"

// Asks for a clock's resolution and turns -errno into errno and -1.
extern "C" int clock_getres(int id, timespec *ts)
{
	long r = __console_clock(id, ts, true);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return 0;
}
