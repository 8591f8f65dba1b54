// SPDX-License-Identifier: MIT
#include "text.hpp"

// Writes prefix and v as text, making the digits lowest first in d and copying them back reversed.
char *__console_decimal(char *p, const char *prefix, int v)
{
	while (*prefix)
		*p++ = *prefix++;
	// Negated as unsigned, since -INT_MIN overflows an int; its ten digits just fill d.
	unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
	if (v < 0)
		*p++ = '-';
	char d[10], *q = d;
	do
		*q++ = static_cast<char>('0' + u % 10);
	while (u /= 10);
	while (q != d)
		*p++ = *--q;
	*p = 0;
	return p;
}
