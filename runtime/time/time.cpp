// SPDX-License-Identifier: MIT
#include "clock.hpp"

// CLOCK_REALTIME's whole seconds, stored through t too where it is not null.
extern "C" __console::time_t time(__console::time_t *t)
{
	timespec ts;
	__console_clock(0, &ts, false);	// CLOCK_REALTIME
	if (t)
		*t = ts.tv_sec;
	return ts.tv_sec;
}
