// SPDX-License-Identifier: MIT
// Forwards where the destination is below the source, else backwards, so
// that overlapping bytes are read before they are written.
#include "word.hpp"

extern "C" void *memmove(void *d, const void *s, decltype(sizeof 0) n)
{
	auto *p = static_cast<unsigned char *>(d);
	auto *q = static_cast<const unsigned char *>(s);
	if (p < q)
		__console::forward(p, q, n);
	else if (p != q)
		__console::backward(p, q, n);
	return d;
}
