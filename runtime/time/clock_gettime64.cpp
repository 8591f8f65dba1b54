// SPDX-License-Identifier: MIT
// What _TIME_BITS=64 makes of clock_gettime on a 32-bit time_t's ABI.
#include "clock.hpp"

#ifdef CONSOLE_TIME64
using __console::timespec64;

extern "C" int __clock_gettime64(int id, timespec64 *ts)
{
	long r = __console_clock64(id, ts, false);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return 0;
}
#endif
