// SPDX-License-Identifier: MIT
// What compilers call for a memcmp that is only tested against zero.
#include "neon.hpp"

extern "C" [[gnu::flatten]] int bcmp(const void *a, const void *b, decltype(sizeof 0) n)
{
	return __console::unit::memcmp(a, b, n);
}
