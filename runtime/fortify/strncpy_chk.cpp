// SPDX-License-Identifier: MIT
// The end where n, which strncpy writes whole, is past room.
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
char *strncpy(char *, const char *, size_t);

char *__strncpy_chk(char *d, const char *s, size_t n, size_t room)
{
	if (n > room)
		__chk_fail();
	return strncpy(d, s, n);
}
}
