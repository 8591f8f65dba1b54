// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int vsnprintf(char *s, size_t n, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_buffer(s, n, fmt, ap, false, false);
}
