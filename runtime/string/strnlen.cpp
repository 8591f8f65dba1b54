// SPDX-License-Identifier: MIT
#include "text.hpp"

// Has memchr look for the null in the first n bytes; the length is n where there is none.
extern "C" size_t __strnlen(const char *s, size_t n)
{
	const void *z = memchr(s, 0, n);
	return z ? static_cast<size_t>(static_cast<const char *>(z) - s) : n;
}

extern "C" [[gnu::weak, gnu::alias("__strnlen")]] size_t strnlen(const char *s, size_t n);
