// SPDX-License-Identifier: MIT
// The characters of the string s, at most n of them to dst unless null.
#include "multibyte/mb.hpp"

extern "C" size_t mbsrtowcs(wchar_t *, const char **, size_t, __console_mbstate *);

extern "C" size_t mbstowcs(wchar_t *dst, const char *s, size_t n)
{
	__console_mbstate st = {};
	return mbsrtowcs(dst, &s, n, &st);
}
