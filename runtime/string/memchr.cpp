// SPDX-License-Identifier: MIT
// The word version (memchr_word.cpp), which the streams share.
using size_t = decltype(sizeof 0);

extern "C" void *__console_memchr_word(const void *, int, size_t);

extern "C" void *memchr(const void *s, int c, size_t n)
{
	return __console_memchr_word(s, c, n);
}
