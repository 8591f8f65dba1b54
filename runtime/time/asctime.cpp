// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" {
char *__console_asctime(const tm *tm, char *buf, __console::size_t size);

// Room for any int year, as glibc's static buffer has.
char *asctime(const tm *tm)
{
	static char buf[64];
	return __console_asctime(tm, buf, sizeof buf);
}
}
