// SPDX-License-Identifier: MIT
// _TIME_BITS=64's gmtime_r on a 32-bit time_t's ABI.
#include "time.hpp"

#ifdef CONSOLE_TIME64
extern "C" tm *__gmtime64_r(const __console::i64 *t, tm *out)
{
	return __console_gmtime(*t, out);
}
#endif
