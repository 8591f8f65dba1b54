// SPDX-License-Identifier: MIT
// C11's clock: TIME_UTC (1), CLOCK_REALTIME's time, alone; 0 for any other.
#include "clock.hpp"

extern "C" int timespec_get(timespec *ts, int base)
{
	if (base != 1 || __console_clock(0, ts, false) < 0)
		return 0;
	return base;
}
