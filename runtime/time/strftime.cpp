// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" {
// Passes on to __console_strftime and returns its count, 0 where the text does not fit.
__console::size_t __console_strftime(char *s, __console::size_t max, const char *format, const tm *tm);

__console::size_t strftime(char *s, __console::size_t max, const char *format, const tm *tm)
{
	return __console_strftime(s, max, format, tm);
}
}
