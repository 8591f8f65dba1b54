// SPDX-License-Identifier: MIT
#include "time.hpp"

using namespace __console;

extern "C" time_t timegm(tm *tm)
{
	i64 t;
	// The breakdown comes last, so a result too large for time_t leaves tm as it was.
	if (!__console_seconds(tm, &t) || time_t(t) != t || !__console_breakdown(t, 0, tm)) {
		*__errno_location() = eoverflow;
		return -1;
	}
	tm->tm_zone = "GMT";
	return static_cast<time_t>(t);
}
