// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// A line of f, or its first n - 1 bytes, zero-terminated in s: s, or null
// where nothing was read.
char *fgets(char *s, int n, FILE *f)
{
	if (n <= 0)
		return nullptr;
	if (n == 1) {
		*s = 0;
		return s;
	}
	if (__console_to_read(f))
		return nullptr;
	size_t left = static_cast<size_t>(n - 1);
	char *o = s;
	while (left && (f->rpos < f->rend || __console_fill(f))) {
		size_t have = static_cast<size_t>(f->rend - f->rpos);
		size_t k = left < have ? left : have;
		auto *nl = static_cast<char *>(memchr(f->rpos, '\n', k));
		if (nl)
			k = static_cast<size_t>(nl + 1 - f->rpos);
		memcpy(o, f->rpos, k);
		f->rpos += k;
		o += k;
		left -= k;
		if (nl)
			break;
	}
	if (o == s)
		return nullptr;
	*o = 0;
	return s;
}

CONSOLE_ALIAS(fgets, fgets_unlocked, char *)(char *, int, FILE *);
