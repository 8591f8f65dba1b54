// SPDX-License-Identifier: MIT
// The bytes of the wide string s, at most n of them to dst unless null.
#include "multibyte/mb.hpp"

extern "C" size_t wcsrtombs(char *, const wchar_t **, size_t, __console_mbstate *);

extern "C" size_t wcstombs(char *dst, const wchar_t *s, size_t n)
{
	__console_mbstate st = {};
	return wcsrtombs(dst, &s, n, &st);
}
