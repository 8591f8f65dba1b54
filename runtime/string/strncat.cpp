// SPDX-License-Identifier: MIT
// At most n bytes of s, and a null always.
#include "text.hpp"

extern "C" char *strncat(char *d, const char *s, size_t n)
{
	char *p = d + strlen(d);
	size_t i = 0;
	for (; i < n && s[i]; ++i)
		p[i] = s[i];
	p[i] = 0;
	return d;
}
