// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int __vfprintf_chk(FILE *f, int flag, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_stream(f, fmt, ap, flag > 0);
}
