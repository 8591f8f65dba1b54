// SPDX-License-Identifier: MIT
// wc onto f, in its bytes: wc, or WEOF at a write error or with errno
// EILSEQ for a character that has none. In the C locale a character past
// ASCII is written as glibc's stdio writes those it cannot transliterate:
// as '?'. (glibc's table of transliterations, "EUR" for U+20AC and the
// rest, is not here.)
#include "multibyte/stream.hpp"

using namespace __console;

extern "C" unsigned fputwc(wchar_t wc, FILE *f)
{
	char buf[6] = {'?'};
	bool u = utf8();
	size_t n = !u && static_cast<unsigned>(wc) >= 0x80 ? 1 : __console_mb_encode(buf, static_cast<unsigned>(wc), u);
	if (n == mb_error)
		return weof;
	for (size_t i = 0; i < n; ++i)
		if (putc(static_cast<unsigned char>(buf[i]), f) < 0)
			return weof;
	return static_cast<unsigned>(wc);
}

extern "C" [[gnu::alias("fputwc")]] unsigned putwc(wchar_t, FILE *);
