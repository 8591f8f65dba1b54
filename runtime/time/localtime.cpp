// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" {
tm *localtime_r(const __console::time_t *t, tm *out);
extern tm __console_tm;

// TZ read again each call, as glibc's localtime does (localtime_r does not).
tm *localtime(const __console::time_t *t)
{
	tzset();
	return localtime_r(t, &__console_tm);
}
}
