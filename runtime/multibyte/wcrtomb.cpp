// SPDX-License-Identifier: MIT
// wc's bytes at s (MB_CUR_MAX of room) in the thread's LC_CTYPE: how many,
// or (size_t)-1 with errno EILSEQ where it has none; s null counts a null
// character's. UTF-8 and the C locale have no shift state to keep.
#include "multibyte/mb.hpp"

extern "C" size_t wcrtomb(char *s, wchar_t wc, __console_mbstate *ps)
{
	if (ps)
		ps->count = 0;
	char buf[6];
	if (!s) {
		s = buf;
		wc = 0;
	}
	return __console_mb_encode(s, static_cast<unsigned>(wc), __console::utf8());
}
