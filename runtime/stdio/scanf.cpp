// SPDX-License-Identifier: MIT
#include "scan.hpp"

// Scans stdin through the shared engine and returns its count, or EOF, unchanged.
extern "C" int scanf(const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = __console_vfscan(stdin, fmt, ap);
	__builtin_va_end(ap);
	return n;
}
