// SPDX-License-Identifier: MIT
// With a locale, the C locale whatever it is, as libstdc++'s time_put has it.
#include "time.hpp"

extern "C" {
__console::size_t __console_wcsftime(wchar_t *s, __console::size_t max, const wchar_t *format, const tm *tm);

__console::size_t __wcsftime_l(wchar_t *s, __console::size_t max, const wchar_t *format, const tm *tm, void *)
{
	return __console_wcsftime(s, max, format, tm);
}

[[gnu::weak, gnu::alias("__wcsftime_l")]] __console::size_t wcsftime_l(wchar_t *s, __console::size_t max,
								       const wchar_t *format, const tm *tm, void *);
}
