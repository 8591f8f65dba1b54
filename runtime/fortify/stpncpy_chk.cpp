// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
char *__stpncpy(char *, const char *, size_t);

char *__stpncpy_chk(char *d, const char *s, size_t n, size_t room)
{
	// n alone is tested, however short s is, since stpncpy pads with nulls up to n.
	if (n > room)
		__chk_fail();
	return __stpncpy(d, s, n);
}
}
