// SPDX-License-Identifier: MIT
// printf for -mabi=ieeelongdouble's callers: long double arguments binary128.
#include "format.hpp"

#ifdef CONSOLE_VA_IEEE128
extern "C" int __printfieee128(const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_stream(stdout, fmt, ap, __console_printf::ieee128);
	__builtin_va_end(ap);
	return r;
}
#endif
