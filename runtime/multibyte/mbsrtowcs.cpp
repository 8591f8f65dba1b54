// SPDX-License-Identifier: MIT
// mbsnrtowcs with no bound on the bytes read.
#include "multibyte/mb.hpp"

extern "C" size_t mbsnrtowcs(wchar_t *, const char **, size_t, size_t, __console_mbstate *);

namespace {
__console_mbstate own;
}

extern "C" size_t mbsrtowcs(wchar_t *dst, const char **src, size_t len, __console_mbstate *ps)
{
	return mbsnrtowcs(dst, src, static_cast<size_t>(-1), len, ps ? ps : &own);
}
