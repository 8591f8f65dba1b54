// SPDX-License-Identifier: MIT
// _TIME_BITS=64's gettimeofday: 64-bit seconds and microseconds.
#include "clock.hpp"

#ifdef CONSOLE_TIME64
// tv is two 64-bit words, seconds then microseconds. tz is zeroed even where tv is null, and a
// failed read leaves tv as it was.
extern "C" int __gettimeofday64(long long *tv, void *tz)
{
	if (tz) {
		int *z = static_cast<int *>(tz);
		z[0] = z[1] = 0;
	}
	if (!tv)
		return 0;
	__console::timespec64 ts;
	long r = __console_clock64(0, &ts, false);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	tv[0] = ts.tv_sec;
	tv[1] = ts.tv_nsec / 1000;
	return 0;
}
#endif
