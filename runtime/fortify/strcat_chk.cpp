// SPDX-License-Identifier: MIT
// The end where d's string, s's and the null are past room.
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
size_t strlen(const char *);
void *memcpy(void *, const void *, size_t);

char *__strcat_chk(char *d, const char *s, size_t room)
{
	size_t a = strlen(d), b = strlen(s);
	if (a >= room || b >= room - a)
		__chk_fail();
	memcpy(d + a, s, b + 1);
	return d;
}
}
