// SPDX-License-Identifier: MIT
// The wide collation key of s is s itself, as strxfrm's.
using size_t = decltype(sizeof 0);

extern "C" size_t __wcsxfrm_l(wchar_t *d, const wchar_t *s, size_t n, void *)
{
	size_t len = 0;
	while (s[len])
		++len;
	if (len < n)
		for (size_t i = 0; i <= len; ++i)
			d[i] = s[i];
	return len;
}

extern "C" [[gnu::weak, gnu::alias("__wcsxfrm_l")]] size_t wcsxfrm_l(wchar_t *, const wchar_t *, size_t, void *);
