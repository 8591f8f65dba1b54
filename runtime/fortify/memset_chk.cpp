// SPDX-License-Identifier: MIT
// What _FORTIFY_SOURCE makes of memset where the destination's size is
// known: the fill, or the end where it would write past it.
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
void *memset(void *d, int c, size_t n);

void *__memset_chk(void *d, int c, size_t n, size_t room)
{
	if (n > room)
		__chk_fail();
	return memset(d, c, n);
}
}
