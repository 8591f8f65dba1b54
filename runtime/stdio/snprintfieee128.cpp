// SPDX-License-Identifier: MIT
// snprintf for -mabi=ieeelongdouble's callers: long double arguments binary128.
#include "format.hpp"

#ifdef CONSOLE_VA_IEEE128
extern "C" int __snprintfieee128(char *s, size_t n, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_buffer(s, n, fmt, ap, __console_printf::ieee128, false);
	__builtin_va_end(ap);
	return r;
}
#endif
