// SPDX-License-Identifier: MIT
// Collation in the locales there are is byte order: C.UTF-8's is code
// point order, the same.
extern "C" int strcmp(const char *, const char *);

extern "C" int strcoll(const char *a, const char *b)
{
	return strcmp(a, b);
}
