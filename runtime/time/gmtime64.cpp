// SPDX-License-Identifier: MIT
#include "time.hpp"

#ifdef CONSOLE_TIME64
extern "C" {
// Universal time from 64-bit seconds into the shared tm, which the next such call overwrites.
tm *__gmtime64_r(const __console::i64 *t, tm *out);
extern tm __console_tm;

tm *__gmtime64(const __console::i64 *t)
{
	return __gmtime64_r(t, &__console_tm);
}
}
#endif
