// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

// The wide characters of s before its null one.
extern "C" size_t wcslen(const wchar_t *s)
{
	size_t n = 0;
	while (s[n])
		++n;
	return n;
}
