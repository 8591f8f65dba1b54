// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int __sprintf_chk(char *s, int flag, size_t room, const char *fmt, ...)
{
	// Even an empty result needs a byte for its terminating null.
	if (!room)
		__chk_fail();
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	// room is the limit here, where sprintf has none to give.
	int r = __console_printf::to_buffer(s, room, fmt, ap, flag > 0, true);
	__builtin_va_end(ap);
	return r;
}
