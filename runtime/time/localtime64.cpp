// SPDX-License-Identifier: MIT
#include "time.hpp"

#ifdef CONSOLE_TIME64
extern "C" {
// Reads TZ again, then breaks 64-bit seconds down into the shared tm.
tm *__localtime64_r(const __console::i64 *t, tm *out);
extern tm __console_tm;

tm *__localtime64(const __console::i64 *t)
{
	__tzset();
	return __localtime64_r(t, &__console_tm);
}
}
#endif
