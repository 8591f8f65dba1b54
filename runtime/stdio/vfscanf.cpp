// SPDX-License-Identifier: MIT
#include "scan.hpp"

extern "C" int vfscanf(FILE *f, const char *fmt, __builtin_va_list ap)
{
	return __console_vfscan(f, fmt, ap);
}
