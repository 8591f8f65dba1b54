// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" {
tm *__localtime_r(const __console::time_t *t, tm *out);
char *__console_asctime(const tm *tm, char *buf, __console::size_t size);

char *ctime_r(const __console::time_t *t, char *buf)
{
	tm l;
	return __localtime_r(t, &l) ? __console_asctime(&l, buf, 26) : nullptr;
}
}
