// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" {
// A local time as text in the caller's buf, through a tm on the stack; null where localtime_r
// fails.
tm *localtime_r(const __console::time_t *t, tm *out);
char *asctime_r(const tm *tm, char *buf);

char *ctime_r(const __console::time_t *t, char *buf)
{
	tm l;
	return localtime_r(t, &l) ? asctime_r(&l, buf) : nullptr;
}
}
