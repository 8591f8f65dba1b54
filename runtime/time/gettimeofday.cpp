// SPDX-License-Identifier: MIT
// The time of CLOCK_REALTIME in microseconds; the zone, where asked for, is
// zeros, as glibc has it.
#include "clock.hpp"

extern "C" {
struct timeval {
	__console::time_t tv_sec;
	__console::time_t tv_usec;	// suseconds_t, time_t's width in glibc
};

int gettimeofday(timeval *tv, void *tz)
{
	if (tz) {
		int *z = static_cast<int *>(tz);
		z[0] = z[1] = 0;
	}
	if (!tv)
		return 0;
	timespec ts;
	long r = __console_clock(0, &ts, false);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	tv->tv_sec = ts.tv_sec;
	tv->tv_usec = ts.tv_nsec / 1000;
	return 0;
}
}
