// SPDX-License-Identifier: MIT
// The collation key of s is s itself: copied to d where n holds it and its
// terminator; its length either way.
using size_t = decltype(sizeof 0);

extern "C" size_t strxfrm(char *d, const char *s, size_t n)
{
	size_t len = 0;
	while (s[len])
		++len;
	if (len < n)
		for (size_t i = 0; i <= len; ++i)
			d[i] = s[i];
	return len;
}
