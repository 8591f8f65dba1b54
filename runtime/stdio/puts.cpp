// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// s and a line feed onto stdout: the bytes written (at most INT_MAX), or
// EOF where a write failed on the way.
int puts(const char *s)
{
	FILE *f = stdout;
	int had = f->flags & f_err;
	size_t n = length(s);
	if (__console_put(f, s, n) != n || __console_put(f, "\n", 1) != 1 ||
	    (f->flags & f_err & ~had))
		return eof;
	return n < 0x7fffffff ? static_cast<int>(n + 1) : 0x7fffffff;
}
