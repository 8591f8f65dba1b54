// SPDX-License-Identifier: MIT
// What _FORTIFY_SOURCE makes of fgets where the buffer's size is known:
// fgets, or the end where the line would run past the buffer.
#include "stdio.hpp"

extern "C" [[noreturn]] void __chk_fail();

// As glibc: the end comes only where a byte past the room is there to read.
extern "C" char *__fgets_chk(char *s, size_t room, int n, FILE *f)
{
	if (n <= 0 || static_cast<size_t>(n) <= room)
		return fgets(s, n, f);
	char *r = fgets(s, static_cast<int>(room < 0x7fffffff ? room : 0x7fffffff), f);
	if (!r)
		return r;
	size_t k = length(s);
	if (k + 1 == room && (!k || s[k - 1] != '\n')) {
		if (getc(f) != eof)
			__chk_fail();
		if (!k)
			return nullptr;
	}
	return r;
}

CONSOLE_ALIAS(__fgets_chk, __fgets_unlocked_chk, char *)(char *, size_t, int, FILE *);
