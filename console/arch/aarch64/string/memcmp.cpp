// SPDX-License-Identifier: MIT
#include "neon.hpp"

// Exports the C name over the same unit memcmp that bcmp calls.
extern "C" [[gnu::flatten]] int memcmp(const void *a, const void *b, decltype(sizeof 0) n)
{
	return __console::unit::memcmp(a, b, n);
}
