// SPDX-License-Identifier: MIT
// The bytes of at most nwc wide characters from *src, at most len of them
// to dst unless it is null, never part of a character: how many, not
// counting a null character's, where conversion ends (*src then null);
// (size_t)-1 with errno EILSEQ at a character with none, *src left at it.
// Where dst is given, *src is moved past what was converted.
#include "multibyte/mb.hpp"

using namespace __console;

extern "C" size_t wcsnrtombs(char *dst, const wchar_t **src, size_t nwc, size_t len,
			     __console_mbstate *ps)
{
	if (ps)
		ps->count = 0;
	const wchar_t *s = *src;
	size_t count = 0;
	for (; nwc; ++s, --nwc) {
		char buf[6];
		size_t r = __console_mb_encode(buf, static_cast<unsigned>(*s), utf8());
		if (r == mb_error) {
			if (dst)
				*src = s;
			return r;
		}
		if (dst) {
			if (r > len - count)
				break;
			for (size_t i = 0; i < r; ++i)
				dst[count + i] = buf[i];
		}
		if (!*s) {
			if (dst)
				*src = nullptr;
			return count;
		}
		count += r;
	}
	if (dst)
		*src = s;
	return count;
}
