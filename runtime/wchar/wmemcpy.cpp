// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" void *memcpy(void *, const void *, size_t);

// n wide characters from s to d, which do not overlap; d.
extern "C" wchar_t *wmemcpy(wchar_t *d, const wchar_t *s, size_t n)
{
	memcpy(d, s, n * sizeof *d);
	return d;
}
