// SPDX-License-Identifier: MIT
// _TIME_BITS=64's localtime_r on a 32-bit time_t's ABI: TZ read the
// first time alone, as the 32-bit one reads it.
#include "time.hpp"

#ifdef CONSOLE_TIME64
extern "C" tm *__localtime64_r(const __console::i64 *t, tm *out)
{
	return __console_localtime(*t, out);
}
#endif
