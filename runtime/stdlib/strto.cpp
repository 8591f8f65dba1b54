// SPDX-License-Identifier: MIT
#include "strto.hpp"

namespace {

int digit(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'z')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'Z')
		return c - 'A' + 10;
	// Above the largest base, 36, so the one test against base ends the digit loop.
	return 99;
}

} // namespace

int __console_strto(const char *s, char **end, int base, unsigned long long *v)
{
	const char *p = s;
	int f = 0;
	*v = 0;
	// Set before any return, so a bad base or a lack of digits leaves *end at s.
	if (end)
		*end = const_cast<char *>(s);
	if (base < 0 || base == 1 || base > 36)
		return strto::bad_base;
	while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
		++p;
	if (*p == '-' || *p == '+')
		f = *p++ == '-' ? strto::negative : 0;
	// "0x" is a prefix only with a hex digit after it; else the 0 is the number.
	if ((base == 0 || base == 16) && p[0] == '0' && (p[1] | 0x20) == 'x' && digit(p[2]) < 16) {
		p += 2;
		base = 16;
	} else if (base == 0) {
		// The 0 is not skipped: it counts as a digit, so "08" gives 0 with *end at the 8.
		base = *p == '0' ? 8 : 10;
	}
	const char *first = p;
	for (int d; (d = digit(*p)) < base; ++p) {
		unsigned long long n = *v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
		// The division catches a product that wraps, the second test a sum; once saturated, digits
		// are still read so that *end passes them.
		if (*v > ~0ull / static_cast<unsigned>(base) || n < *v * static_cast<unsigned>(base))
			f |= strto::overflow;
		*v = f & strto::overflow ? ~0ull : n;
	}
	if (p == first)
		return 0;
	if (end)
		*end = const_cast<char *>(p);
	return f;
}
