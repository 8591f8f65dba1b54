// SPDX-License-Identifier: MIT
#include "scan.hpp"

// Scans the string s through __console_vsscan and returns its count, or EOF, unchanged.
extern "C" int sscanf(const char *s, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = __console_vsscan(s, fmt, ap);
	__builtin_va_end(ap);
	return n;
}
