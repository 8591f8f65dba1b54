// SPDX-License-Identifier: MIT
// What _FORTIFY_SOURCE makes of fread where the buffer's size is known:
// fread, or the end where it asks for more than the buffer holds.
#include "stdio.hpp"

extern "C" [[noreturn]] void __chk_fail();

extern "C" size_t __fread_chk(void *p, size_t room, size_t size, size_t n, FILE *f)
{
	size_t want;
	if (__builtin_mul_overflow(size, n, &want) || want > room)
		__chk_fail();
	return fread(p, size, n, f);
}

CONSOLE_ALIAS(__fread_chk, __fread_unlocked_chk, size_t)(void *, size_t, size_t, size_t, FILE *);
