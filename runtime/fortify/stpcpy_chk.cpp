// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
size_t strlen(const char *);
void *memcpy(void *, const void *, size_t);

char *__stpcpy_chk(char *d, const char *s, size_t room)
{
	size_t n = strlen(s);
	// n leaves out the null, so n == room is already one byte too many.
	if (n >= room)
		__chk_fail();
	memcpy(d, s, n + 1);
	return d + n;
}
}
