// SPDX-License-Identifier: MIT
#include "word.hpp"

// Leaves the copy to __console::move and returns d, as C requires.
extern "C" void *memmove(void *d, const void *s, decltype(sizeof 0) n)
{
	__console::move(d, s, n);
	return d;
}
