// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" size_t __wcsxfrm_l(wchar_t *, const wchar_t *, size_t, void *);

// The wide collation key of s in the thread's locale: s itself.
extern "C" size_t wcsxfrm(wchar_t *d, const wchar_t *s, size_t n)
{
	return __wcsxfrm_l(d, s, n, nullptr);
}
