// SPDX-License-Identifier: MIT
// _FORTIFY_SOURCE's strcpy into room bytes: the copy, or the end where s
// and its null do not fit.
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
size_t strlen(const char *);
void *memcpy(void *, const void *, size_t);

char *__strcpy_chk(char *d, const char *s, size_t room)
{
	size_t n = strlen(s);
	if (n >= room)
		__chk_fail();
	return static_cast<char *>(memcpy(d, s, n + 1));
}
}
