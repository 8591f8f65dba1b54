// SPDX-License-Identifier: MIT
#include "time.hpp"

#ifdef CONSOLE_TIME64
using namespace __console;

extern "C" i64 __timegm64(tm *tm)
{
	i64 t;
	// The seconds are taken before the breakdown rewrites tm with its normalised fields.
	if (!__console_seconds(tm, &t) || !__console_breakdown(t, 0, tm)) {
		*__errno_location() = eoverflow;
		return -1;
	}
	tm->tm_zone = "GMT";
	return t;
}
#endif
