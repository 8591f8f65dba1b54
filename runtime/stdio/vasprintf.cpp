// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int vasprintf(char **s, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_heap(s, fmt, ap, false);
}
