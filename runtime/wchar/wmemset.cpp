// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

// n wide characters at d set to c; d.
extern "C" wchar_t *wmemset(wchar_t *d, wchar_t c, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		d[i] = c;
	return d;
}
