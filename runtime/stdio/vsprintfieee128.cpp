// SPDX-License-Identifier: MIT
// vsprintf for -mabi=ieeelongdouble's callers: long double arguments binary128.
#include "format.hpp"

#ifdef CONSOLE_VA_IEEE128
extern "C" int __vsprintfieee128(char *s, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_buffer(s, ~size_t(0), fmt, ap, __console_printf::ieee128, false);
}
#endif
