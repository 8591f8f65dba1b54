// SPDX-License-Identifier: MIT
#include "format.hpp"

// Wraps its variadic arguments for to_heap, whose last argument is true only for a positive flag.
extern "C" int __asprintf_chk(char **s, int flag, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_heap(s, fmt, ap, flag > 0);
	__builtin_va_end(ap);
	return r;
}
