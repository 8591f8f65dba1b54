// SPDX-License-Identifier: MIT
#include "scan.hpp"

// Scans stdin by handing the caller's va_list to the stream scanner.
extern "C" int __isoc99_vscanf(const char *fmt, __builtin_va_list ap)
{
	return __console_vfscan(stdin, fmt, ap);
}
