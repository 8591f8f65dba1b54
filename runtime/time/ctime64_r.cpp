// SPDX-License-Identifier: MIT
#include "time.hpp"

#ifdef CONSOLE_TIME64
extern "C" {
// Breaks the time down into a tm of its own, not the shared one, then writes at most 26 bytes to
// buf.
tm *__localtime64_r(const __console::i64 *t, tm *out);
char *__console_asctime(const tm *tm, char *buf, __console::size_t size);

char *__ctime64_r(const __console::i64 *t, char *buf)
{
	tm l;
	return __localtime64_r(t, &l) ? __console_asctime(&l, buf, 26) : nullptr;
}
}
#endif
