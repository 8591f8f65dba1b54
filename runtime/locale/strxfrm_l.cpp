// SPDX-License-Identifier: MIT
// strxfrm in l, which collates as every locale here does.
using size_t = decltype(sizeof 0);

extern "C" size_t strxfrm(char *, const char *, size_t);

extern "C" size_t __strxfrm_l(char *d, const char *s, size_t n, void *)
{
	return strxfrm(d, s, n);
}

extern "C" [[gnu::weak, gnu::alias("__strxfrm_l")]] size_t strxfrm_l(char *, const char *, size_t, void *);
