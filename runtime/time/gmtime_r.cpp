// SPDX-License-Identifier: MIT
#include "time.hpp"

// Universal time into the caller's tm, or null with EOVERFLOW; gmtime_r is its weak alias.
extern "C" tm *__gmtime_r(const __console::time_t *t, tm *out)
{
	return __console_gmtime(*t, out);
}

extern "C" [[gnu::weak, gnu::alias("__gmtime_r")]] tm *gmtime_r(const __console::time_t *t, tm *out);
