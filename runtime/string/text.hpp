// SPDX-License-Identifier: MIT
// What the string members beyond the memory functions share.
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
size_t strlen(const char *);
void *memcpy(void *, const void *, size_t);
void *memchr(const void *, int, size_t);
int memcmp(const void *, const void *, size_t);
char *strchr(const char *, int);
void *malloc(size_t);
[[noreturn]] void __chk_fail();
// prefix then v in decimal at p, as "%s%d" writes them; the end.
char *__console_decimal(char *p, const char *prefix, int v);
}

namespace __console {

inline unsigned char lower(unsigned char c)
{
	return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// Whether c is in the set s (its null aside).
inline bool in(const char *s, char c)
{
	for (; *s; ++s)
		if (*s == c)
			return true;
	return false;
}

} // namespace __console
