// SPDX-License-Identifier: MIT
#include "time.hpp"

extern "C" {
__console::size_t __console_wcsftime(wchar_t *s, __console::size_t max, const wchar_t *format, const tm *tm);

// Hands its arguments on unchanged; __console_wcsftime does the formatting and its result is
// returned as is.
__console::size_t wcsftime(wchar_t *s, __console::size_t max, const wchar_t *format, const tm *tm)
{
	return __console_wcsftime(s, max, format, tm);
}
}
