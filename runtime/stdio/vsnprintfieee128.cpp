// SPDX-License-Identifier: MIT
// vsnprintf for -mabi=ieeelongdouble's callers (libstdc++'s __ieee128
// facets): their long double arguments binary128, where long double itself
// is IBM's pair.
#include "format.hpp"

#ifdef CONSOLE_VA_IEEE128
extern "C" int __vsnprintfieee128(char *s, size_t n, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_buffer(s, n, fmt, ap, __console_printf::ieee128, false);
}
#endif
