// SPDX-License-Identifier: MIT
// The functions a word at a time, for the i386 processors without SSE2.
#ifdef __i386__
#include "string/word.hpp"
#include "x86.hpp"

// Thin wrappers that give the word-at-a-time helpers the C names CONSOLE_X86_WORD builds, for pick
// to fall back on when the processor reports no vector unit.
void *__console_memmove_word(void *d, const void *s, size_t n)
{
	__console::move(d, s, n);
	return d;
}

void *__console_memset_word(void *d, int c, size_t n)
{
	__console::memset(static_cast<unsigned char *>(d), c, n);
	return d;
}

int __console_memcmp_word(const void *a, const void *b, size_t n)
{
	return __console::memcmp(a, b, n);
}

void *__console_memchr_word(const void *s, int c, size_t n)
{
	return __console::memchr(s, c, n);
}

size_t __console_strlen_word(const char *s)
{
	return __console::strlen(s);
}

char *__console_strchr_word(const char *s, int c)
{
	return __console::strchr(s, c);
}

int __console_strcmp_word(const char *a, const char *b)
{
	// The false flag selects the compare without a limit, so this 0 only fills the count's place;
	// strncmp below passes true and a real n.
	return __console::strcmp<false>(a, b, 0);
}

int __console_strncmp_word(const char *a, const char *b, size_t n)
{
	return __console::strcmp<true>(a, b, n);
}
#endif
