// SPDX-License-Identifier: MIT
#include "word.hpp"

extern "C" void *memset(void *d, int c, decltype(sizeof 0) n)
{
	auto *p = static_cast<unsigned char *>(d);
	auto b = static_cast<unsigned char>(c);
	for (; bits(p) & word_mask && n; n--)
		*p++ = b;
	word w = ~word(0) / 255 * b;
	for (; n >= sizeof(word); n -= sizeof(word), p += sizeof(word))
		*reinterpret_cast<word *>(p) = w;
	while (n--)
		*p++ = b;
	return d;
}
