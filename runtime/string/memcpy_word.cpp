// SPDX-License-Identifier: MIT
// memcpy a word at a time, by a name of the runtime's own: what the
// streams call, and the public memcpy where the family has nothing faster.
#include "word.hpp"

extern "C" void *__console_memcpy_word(void *d, const void *s, decltype(sizeof 0) n)
{
	__console::forward(static_cast<unsigned char *>(d), static_cast<const unsigned char *>(s), n);
	return d;
}
