// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int vfprintf(FILE *f, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_stream(f, fmt, ap, false);
}
