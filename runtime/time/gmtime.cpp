// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" tm *gmtime_r(const __console::time_t *t, tm *out);

// The one result that gmtime, localtime and their callers share, as glibc's.
extern "C" tm __console_tm;
tm __console_tm;

extern "C" tm *gmtime(const __console::time_t *t)
{
	return gmtime_r(t, &__console_tm);
}
