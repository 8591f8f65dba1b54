// SPDX-License-Identifier: MIT
// What compilers call for a memcmp that is only tested against zero.
#include "word.hpp"

extern "C" int bcmp(const void *a, const void *b, decltype(sizeof 0) n)
{
	return __console::memcmp(a, b, n);
}
