// SPDX-License-Identifier: MIT
// With a locale, which is the C locale whatever it is: libstdc++'s time_put
// calls __strftime_l.
#include "time.hpp"

extern "C" {
__console::size_t __console_strftime(char *s, __console::size_t max, const char *format, const tm *tm);

__console::size_t __strftime_l(char *s, __console::size_t max, const char *format, const tm *tm, void *)
{
	return __console_strftime(s, max, format, tm);
}

[[gnu::weak, gnu::alias("__strftime_l")]] __console::size_t strftime_l(char *s, __console::size_t max,
								      const char *format, const tm *tm, void *);
}
