// SPDX-License-Identifier: MIT
extern "C" int wcscmp(const wchar_t *, const wchar_t *);

// Wide collation is code point order in every locale here.
extern "C" int wcscoll(const wchar_t *a, const wchar_t *b)
{
	return wcscmp(a, b);
}
