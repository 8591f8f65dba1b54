// SPDX-License-Identifier: MIT
// wcsnrtombs with no bound on the wide characters read.
#include "multibyte/mb.hpp"

extern "C" size_t wcsnrtombs(char *, const wchar_t **, size_t, size_t, __console_mbstate *);

extern "C" size_t wcsrtombs(char *dst, const wchar_t **src, size_t len, __console_mbstate *ps)
{
	return wcsnrtombs(dst, src, static_cast<size_t>(-1), len, ps);
}
