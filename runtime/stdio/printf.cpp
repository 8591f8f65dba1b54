// SPDX-License-Identifier: MIT
#include "format.hpp"

// Formats onto stdout through the shared stream formatter and returns its result unchanged.
extern "C" int printf(const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_stream(stdout, fmt, ap, false);
	__builtin_va_end(ap);
	return r;
}
