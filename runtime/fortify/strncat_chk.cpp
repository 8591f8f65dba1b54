// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
size_t strlen(const char *);
size_t __strnlen(const char *, size_t);
void *memcpy(void *, const void *, size_t);

char *__strncat_chk(char *d, const char *s, size_t n, size_t room)
{
	size_t a = strlen(d), b = __strnlen(s, n);
	// a >= room goes first so that room - a cannot wrap; with room 8 and a 5, b may be 2 at most.
	if (a >= room || b >= room - a)
		__chk_fail();
	memcpy(d + a, s, b);
	d[a + b] = 0;
	return d;
}
}
