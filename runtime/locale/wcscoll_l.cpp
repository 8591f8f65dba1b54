// SPDX-License-Identifier: MIT
// Wide collation is code point order in every locale here.
extern "C" int wcscmp(const wchar_t *, const wchar_t *);

extern "C" int __wcscoll_l(const wchar_t *a, const wchar_t *b, void *)
{
	return wcscmp(a, b);
}

extern "C" [[gnu::weak, gnu::alias("__wcscoll_l")]] int wcscoll_l(const wchar_t *, const wchar_t *, void *);
