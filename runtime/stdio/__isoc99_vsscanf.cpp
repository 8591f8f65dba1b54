// SPDX-License-Identifier: MIT
#include "scan.hpp"

// Scans the string s, not a stream, with the caller's va_list.
extern "C" int __isoc99_vsscanf(const char *s, const char *fmt, __builtin_va_list ap)
{
	return __console_vsscan(s, fmt, ap);
}
