// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int __vasprintf_chk(char **s, int flag, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_heap(s, fmt, ap, flag > 0);
}
