// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

// The first of n wide characters at s that is c, or null.
extern "C" wchar_t *wmemchr(const wchar_t *s, wchar_t c, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		if (s[i] == c)
			return const_cast<wchar_t *>(s + i);
	return nullptr;
}
