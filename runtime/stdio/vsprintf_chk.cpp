// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int __vsprintf_chk(char *s, int flag, size_t room, const char *fmt, __builtin_va_list ap)
{
	if (!room)
		__chk_fail();
	return __console_printf::to_buffer(s, room, fmt, ap, flag > 0, true);
}
