// SPDX-License-Identifier: MIT
#include "format.hpp"

// Does snprintf's work after checking the claimed size n against room; a positive flag is passed
// on to the formatter.
extern "C" int __snprintf_chk(char *s, size_t n, int flag, size_t room, const char *fmt, ...)
{
	// Equal sizes pass; n = 16 with room = 8 does not.
	if (room < n)
		__chk_fail();
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_buffer(s, n, fmt, ap, flag > 0, false);
	__builtin_va_end(ap);
	return r;
}
