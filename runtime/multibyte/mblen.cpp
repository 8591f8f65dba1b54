// SPDX-License-Identifier: MIT
// The bytes of the character at s, -1 for a bad or unfinished one; s null
// asks whether the encoding has shift states: none has.
#include "multibyte/mb.hpp"

extern "C" int mbtowc(wchar_t *, const char *, size_t);

extern "C" int mblen(const char *s, size_t n)
{
	return mbtowc(nullptr, s, n);
}
