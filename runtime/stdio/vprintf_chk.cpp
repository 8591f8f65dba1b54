// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int __vprintf_chk(int flag, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_stream(stdout, fmt, ap, flag > 0);
}
