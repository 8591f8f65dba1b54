// SPDX-License-Identifier: MIT
// A machine word, for copying and filling a word at a time where both ends
// are aligned alike; it may alias any object's bytes.
#pragma once

typedef unsigned long __attribute__((__may_alias__)) word;
constexpr unsigned long word_mask = sizeof(word) - 1;

inline unsigned long bits(const void *p)
{
	return reinterpret_cast<unsigned long>(p);
}

// n bytes from q to p, first to last: a word read before it is written, so
// p may overlap q from below.
inline void forward(unsigned char *p, const unsigned char *q, decltype(sizeof 0) n)
{
	if (!((bits(p) ^ bits(q)) & word_mask)) {
		for (; bits(p) & word_mask && n; n--)
			*p++ = *q++;
		for (; n >= sizeof(word); n -= sizeof(word), p += sizeof(word), q += sizeof(word))
			*reinterpret_cast<word *>(p) = *reinterpret_cast<const word *>(q);
	}
	while (n--)
		*p++ = *q++;
}
