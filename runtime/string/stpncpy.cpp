// SPDX-License-Identifier: MIT
// strncpy, returning the first null it wrote, or d + n where none.
#include "text.hpp"

extern "C" char *__stpncpy(char *d, const char *s, size_t n)
{
	size_t i = 0;
	for (; i < n && s[i]; ++i)
		d[i] = s[i];
	char *end = d + i;
	for (; i < n; ++i)
		d[i] = 0;
	return end;
}

extern "C" [[gnu::weak, gnu::alias("__stpncpy")]] char *stpncpy(char *d, const char *s, size_t n);
