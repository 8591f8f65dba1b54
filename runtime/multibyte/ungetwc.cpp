// SPDX-License-Identifier: MIT
// wc back onto f, to be read next, its bytes pushed back last first: wc,
// or WEOF for WEOF, a character with no bytes, or bytes that do not fit.
#include "multibyte/stream.hpp"

using namespace __console;

extern "C" unsigned ungetwc(unsigned wc, FILE *f)
{
	char buf[6];
	size_t n = wc == weof ? mb_error : __console_mb_encode(buf, wc, utf8());
	if (n == mb_error)
		return weof;
	while (n)
		if (ungetc(static_cast<unsigned char>(buf[--n]), f) < 0)
			return weof;
	return wc;
}
