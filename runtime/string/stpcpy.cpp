// SPDX-License-Identifier: MIT
#include "text.hpp"

// Copies s with its null and returns where that null landed, ready for the next append.
extern "C" char *__stpcpy(char *d, const char *s)
{
	size_t n = strlen(s);
	memcpy(d, s, n + 1);
	return d + n;
}

extern "C" [[gnu::weak, gnu::alias("__stpcpy")]] char *stpcpy(char *d, const char *s);
