// SPDX-License-Identifier: MIT
// One character of the n bytes at s, in the thread's LC_CTYPE, to *pwc
// unless it is null: the bytes taken, 0 for a null character, (size_t)-2
// for an unfinished one, (size_t)-1 with errno EILSEQ for a bad one. ps
// null is a state of its own; s null resets the state.
#include "multibyte/mb.hpp"

using namespace __console;

namespace {
__console_mbstate own;
}

extern "C" size_t mbrtowc(wchar_t *pwc, const char *s, size_t n, __console_mbstate *ps)
{
	if (!ps)
		ps = &own;
	if (!s) {
		pwc = nullptr;
		s = "";
		n = 1;
	}
	if (!n)
		return mb_partial;
	unsigned wc;
	size_t r = __console_mb_decode(&wc, reinterpret_cast<const unsigned char *>(s), n, ps, utf8());
	if (pwc && r != mb_error && r != mb_partial)
		*pwc = static_cast<wchar_t>(wc);
	return r;
}
