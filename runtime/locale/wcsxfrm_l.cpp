// SPDX-License-Identifier: MIT
// The wide collation key of s is s itself, as strxfrm's.
#include "locale/xfrm.hpp"

using size_t = decltype(sizeof 0);

extern "C" size_t __wcsxfrm_l(wchar_t *d, const wchar_t *s, size_t n, void *)
{
	return __console::collation_key(d, s, n);
}

extern "C" [[gnu::weak, gnu::alias("__wcsxfrm_l")]] size_t wcsxfrm_l(wchar_t *, const wchar_t *, size_t, void *);
