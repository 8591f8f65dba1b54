// SPDX-License-Identifier: MIT
// memchr a word at a time, by a name of the runtime's own: what the
// streams call, and the public memchr where the family has nothing faster.
#include "word.hpp"

extern "C" void *__console_memchr_word(const void *s, int c, decltype(sizeof 0) n)
{
	return __console::memchr(s, c, n);
}
