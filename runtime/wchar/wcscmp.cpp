// SPDX-License-Identifier: MIT
// a against b, a wide character at a time as wchar_t's values: -1, 0 or 1.
extern "C" int wcscmp(const wchar_t *a, const wchar_t *b)
{
	for (; *a == *b; ++a, ++b)
		if (!*a)
			return 0;
	return *a < *b ? -1 : 1;
}
