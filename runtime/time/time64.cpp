// SPDX-License-Identifier: MIT
#include "clock.hpp"

#ifdef CONSOLE_TIME64
// CLOCK_REALTIME's seconds in 64 bits, stored through t too where it is not null.
extern "C" long long __time64(long long *t)
{
	__console::timespec64 ts;
	__console_clock64(0, &ts, false);
	if (t)
		*t = ts.tv_sec;
	return ts.tv_sec;
}
#endif
