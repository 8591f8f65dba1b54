// SPDX-License-Identifier: MIT
// What _FORTIFY_SOURCE makes of memmove where the destination's size is
// known: the copy, or the end where it would write past it.
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
void *memmove(void *d, const void *s, size_t n);

void *__memmove_chk(void *d, const void *s, size_t n, size_t room)
{
	if (n > room)
		__chk_fail();
	return memmove(d, s, n);
}
}
