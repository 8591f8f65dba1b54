// SPDX-License-Identifier: MIT
// The characters of at most nms bytes from *src, at most len of them to
// dst unless it is null: how many, not counting a null character, where
// conversion ends (*src then null) ; (size_t)-1 with errno EILSEQ at a bad
// one, *src left at it. Where dst is given, *src is moved past what was
// converted; bytes of an unfinished last character are kept in ps.
#include "multibyte/mb.hpp"

using namespace __console;

namespace {
__console_mbstate own;
}

extern "C" size_t mbsnrtowcs(wchar_t *dst, const char **src, size_t nms, size_t len,
			     __console_mbstate *ps)
{
	if (!ps)
		ps = &own;
	auto s = reinterpret_cast<const unsigned char *>(*src);
	size_t count = 0;
	for (; (!dst || count < len) && nms; ++count) {
		unsigned wc;
		size_t r = __console_mb_decode(&wc, s, nms, ps, utf8());
		if (r == mb_error) {
			if (dst)
				*src = reinterpret_cast<const char *>(s);
			return r;
		}
		if (r == mb_partial) {
			s += nms;
			break;
		}
		if (dst)
			dst[count] = static_cast<wchar_t>(wc);
		if (!wc) {
			if (dst)
				*src = nullptr;
			return count;
		}
		s += r;
		nms -= r;
	}
	if (dst)
		*src = reinterpret_cast<const char *>(s);
	return count;
}
