// SPDX-License-Identifier: MIT
// One character at s to *pwc unless null: its bytes, 0 for a null
// character, -1 for a bad or unfinished one; s null: 0, no shift states.
#include "multibyte/mb.hpp"

using namespace __console;

extern "C" int mbtowc(wchar_t *pwc, const char *s, size_t n)
{
	if (!s)
		return 0;
	if (!n)
		return -1;
	__console_mbstate st = {};
	unsigned wc;
	size_t r = __console_mb_decode(&wc, reinterpret_cast<const unsigned char *>(s), n, &st, utf8());
	if (r == mb_partial) {
		*__errno_location() = EILSEQ;
		return -1;
	}
	if (r == mb_error)
		return -1;
	if (pwc)
		*pwc = static_cast<wchar_t>(wc);
	return static_cast<int>(r);
}
