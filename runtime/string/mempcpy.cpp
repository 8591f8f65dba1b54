// SPDX-License-Identifier: MIT
#include "text.hpp"

// Copies as memcpy does but returns the byte after the last written, so that copies can be
// chained.
extern "C" void *__mempcpy(void *d, const void *s, size_t n)
{
	return static_cast<char *>(memcpy(d, s, n)) + n;
}

// Weak, so that a program may define a mempcpy of its own without a clash.
extern "C" [[gnu::weak, gnu::alias("__mempcpy")]] void *mempcpy(void *d, const void *s, size_t n);
