// SPDX-License-Identifier: MIT
// The word version (memcpy_word.cpp), which the streams share.
using size_t = decltype(sizeof 0);

extern "C" void *__console_memcpy_word(void *, const void *, size_t);

extern "C" void *memcpy(void *d, const void *s, size_t n)
{
	return __console_memcpy_word(d, s, n);
}
