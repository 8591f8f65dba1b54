// SPDX-License-Identifier: MIT
#include "time.hpp"

// Local time into the caller's tm, or null with EOVERFLOW; localtime_r is its weak alias.
extern "C" tm *__localtime_r(const __console::time_t *t, tm *out)
{
	return __console_localtime(*t, out);
}

extern "C" [[gnu::weak, gnu::alias("__localtime_r")]] tm *localtime_r(const __console::time_t *t, tm *out);
