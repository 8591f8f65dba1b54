// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int vsprintf(char *s, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_buffer(s, ~size_t(0), fmt, ap, false, false);
}
