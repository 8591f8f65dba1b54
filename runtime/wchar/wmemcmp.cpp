// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

// n wide characters of a against b's: -1, 0 or 1.
extern "C" int wmemcmp(const wchar_t *a, const wchar_t *b, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		if (a[i] != b[i])
			return a[i] < b[i] ? -1 : 1;
	return 0;
}
