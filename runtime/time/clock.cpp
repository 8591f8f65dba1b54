// SPDX-License-Identifier: MIT
// The process's processor time in microseconds (CLOCKS_PER_SEC), from
// CLOCK_PROCESS_CPUTIME_ID as glibc reads it; -1 where it cannot.
#include "clock.hpp"

extern "C" long clock()
{
	timespec ts;
	if (__console_clock(2, &ts, false) < 0)
		return -1;
	return static_cast<long>(ts.tv_sec * 1000000 + ts.tv_nsec / 1000);
}
