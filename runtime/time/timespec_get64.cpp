// SPDX-License-Identifier: MIT
#include "clock.hpp"

#ifdef CONSOLE_TIME64
// Passes only base 1 to the 64-bit clock; failure returns 0.
extern "C" int __timespec_get64(__console::timespec64 *ts, int base)
{
	if (base != 1 || __console_clock64(0, ts, false) < 0)
		return 0;
	return base;
}
#endif
