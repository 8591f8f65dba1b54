// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" {
[[noreturn]] void __chk_fail();
void *memcpy(void *, const void *, size_t);

void *__mempcpy_chk(void *d, const void *s, size_t n, size_t room)
{
	// Checked before any byte is written; n equal to room fits.
	if (n > room)
		__chk_fail();
	// One past the last byte copied.
	return static_cast<char *>(memcpy(d, s, n)) + n;
}
}
