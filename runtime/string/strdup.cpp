// SPDX-License-Identifier: MIT
// A copy of s in memory from malloc, or null where there is none.
using size_t = decltype(sizeof 0);

extern "C" {
void *malloc(size_t);
size_t strlen(const char *);
void *memcpy(void *, const void *, size_t);
}

extern "C" char *strdup(const char *s)
{
	size_t n = strlen(s) + 1;
	char *d = static_cast<char *>(malloc(n));
	return d ? static_cast<char *>(memcpy(d, s, n)) : nullptr;
}
