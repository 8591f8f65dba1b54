// SPDX-License-Identifier: MIT
#include "time.hpp"

#ifdef CONSOLE_TIME64
extern "C" {
// ctime for 64-bit seconds, by __localtime64 and asctime; null where the first gives null.
tm *__localtime64(const __console::i64 *t);
char *asctime(const tm *tm);

char *__ctime64(const __console::i64 *t)
{
	tm *l = __localtime64(t);
	return l ? asctime(l) : nullptr;
}
}
#endif
