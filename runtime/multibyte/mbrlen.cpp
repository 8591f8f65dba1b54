// SPDX-License-Identifier: MIT
// The bytes of the character at s, as mbrtowc counts them; ps null is a
// state of its own.
#include "multibyte/mb.hpp"

extern "C" size_t mbrtowc(wchar_t *, const char *, size_t, __console_mbstate *);

namespace {
__console_mbstate own;
}

extern "C" size_t mbrlen(const char *s, size_t n, __console_mbstate *ps)
{
	return mbrtowc(nullptr, s, n, ps ? ps : &own);
}
