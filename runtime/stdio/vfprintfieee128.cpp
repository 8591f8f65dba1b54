// SPDX-License-Identifier: MIT
// vfprintf for -mabi=ieeelongdouble's callers: long double arguments binary128.
#include "format.hpp"

#ifdef CONSOLE_VA_IEEE128
extern "C" int __vfprintfieee128(FILE *f, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_stream(f, fmt, ap, __console_printf::ieee128);
}
#endif
