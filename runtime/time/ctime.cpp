// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" {
// A local time as text, by localtime and asctime; null where localtime gives null.
tm *localtime(const __console::time_t *t);
char *asctime(const tm *tm);

char *ctime(const __console::time_t *t)
{
	tm *l = localtime(t);
	return l ? asctime(l) : nullptr;
}
}
