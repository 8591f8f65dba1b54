// SPDX-License-Identifier: MIT
// At most n bytes of s, the rest of the n nulls.
#include "text.hpp"

extern "C" char *strncpy(char *d, const char *s, size_t n)
{
	size_t i = 0;
	for (; i < n && s[i]; ++i)
		d[i] = s[i];
	for (; i < n; ++i)
		d[i] = 0;
	return d;
}
