// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// n items of size bytes from p onto f: how many whole items were taken.
size_t fwrite(const void *p, size_t size, size_t n, FILE *f)
{
	size_t want = size * n;
	if (!want)
		return 0;
	size_t got = __console_put(f, static_cast<const char *>(p), want);
	return got == want ? n : got / size;
}

CONSOLE_ALIAS(fwrite, fwrite_unlocked, size_t)(const void *, size_t, size_t, FILE *);
