// SPDX-License-Identifier: MIT
// The next wide character of f, or WEOF at its end, at a read error, or
// with errno EILSEQ at bytes that are no character (or one cut short).
#include "multibyte/stream.hpp"

using namespace __console;

extern "C" unsigned fgetwc(FILE *f)
{
	__console_mbstate st = {};
	for (bool first = true;; first = false) {
		int c = getc(f);
		if (c < 0) {
			if (!first)
				*__errno_location() = EILSEQ;
			return weof;
		}
		unsigned char b = static_cast<unsigned char>(c);
		unsigned wc;
		size_t r = __console_mb_decode(&wc, &b, 1, &st, utf8());
		if (r == mb_error) {
			// The byte that broke it is the next one to read.
			if (!first)
				ungetc(c, f);
			return weof;
		}
		if (r != mb_partial)
			return wc;
	}
}

extern "C" [[gnu::alias("fgetwc")]] unsigned getwc(FILE *);
