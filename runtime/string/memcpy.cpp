// SPDX-License-Identifier: MIT
#include "word.hpp"

// Copies by __console::forward and returns d, as C's memcpy must.
extern "C" void *memcpy(void *d, const void *s, decltype(sizeof 0) n)
{
	__console::forward(static_cast<unsigned char *>(d), static_cast<const unsigned char *>(s), n);
	return d;
}
