// SPDX-License-Identifier: MIT
#include "text.hpp"

// Copies at most n bytes of s to memory from malloc and adds a null; the caller frees it.
extern "C" size_t __strnlen(const char *s, size_t n);

extern "C" char *__strndup(const char *s, size_t n)
{
	// Cut to the string's length first, so a large n does not make a large allocation.
	n = __strnlen(s, n);
	char *d = static_cast<char *>(malloc(n + 1));
	if (!d)
		return nullptr;
	memcpy(d, s, n);
	d[n] = 0;
	return d;
}

extern "C" [[gnu::weak, gnu::alias("__strndup")]] char *strndup(const char *s, size_t n);
