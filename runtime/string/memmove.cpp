// SPDX-License-Identifier: MIT
// Forwards where the destination is below the source, else backwards, so
// that overlapping bytes are read before they are written; a word at a time
// where both are aligned alike.
#include "word.hpp"

extern "C" void *memmove(void *d, const void *s, decltype(sizeof 0) n)
{
	auto *p = static_cast<unsigned char *>(d);
	auto *q = static_cast<const unsigned char *>(s);
	if (p < q) {
		forward(p, q, n);
		return d;
	}
	bool words = !((bits(p) ^ bits(q)) & word_mask);
	for (; words && bits(p + n) & word_mask && n; n--)
		p[n - 1] = q[n - 1];
	for (; words && n >= sizeof(word); n -= sizeof(word))
		*reinterpret_cast<word *>(p + n - sizeof(word)) =
			*reinterpret_cast<const word *>(q + n - sizeof(word));
	while (n--)
		p[n] = q[n];
	return d;
}
