// SPDX-License-Identifier: MIT
// sprintf for -mabi=ieeelongdouble's callers (libstdc++'s std::to_chars).
#include "format.hpp"

#ifdef CONSOLE_VA_IEEE128
extern "C" int __sprintfieee128(char *s, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_buffer(s, ~size_t(0), fmt, ap, __console_printf::ieee128, false);
	__builtin_va_end(ap);
	return r;
}
#endif
