// SPDX-License-Identifier: MIT
// wc's bytes at s: how many, -1 where it has none; s null: 0, no shift
// states.
#include "multibyte/mb.hpp"

extern "C" int wctomb(char *s, wchar_t wc)
{
	if (!s)
		return 0;
	return static_cast<int>(__console_mb_encode(s, static_cast<unsigned>(wc), __console::utf8()));
}
