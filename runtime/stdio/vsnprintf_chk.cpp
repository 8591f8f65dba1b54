// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int __vsnprintf_chk(char *s, size_t n, int flag, size_t room, const char *fmt, __builtin_va_list ap)
{
	if (room < n)
		__chk_fail();
	return __console_printf::to_buffer(s, n, fmt, ap, flag > 0, false);
}
