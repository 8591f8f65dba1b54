// SPDX-License-Identifier: MIT
#include "clock.hpp"

#ifdef CONSOLE_TIME64
// A clock's resolution with 64-bit seconds, -errno turned into errno and -1.
extern "C" int __clock_getres64(int id, __console::timespec64 *ts)
{
	long r = __console_clock64(id, ts, true);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return 0;
}
#endif
