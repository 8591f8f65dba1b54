// SPDX-License-Identifier: MIT
#include "word.hpp"

// Fills by __console::memset and returns d, as C requires.
extern "C" void *memset(void *d, int c, decltype(sizeof 0) n)
{
	__console::memset(static_cast<unsigned char *>(d), c, n);
	return d;
}
