// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" void *memmove(void *, const void *, size_t);

// n wide characters from s to d, which may overlap; d.
extern "C" wchar_t *wmemmove(wchar_t *d, const wchar_t *s, size_t n)
{
	memmove(d, s, n * sizeof *d);
	return d;
}
