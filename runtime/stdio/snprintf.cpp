// SPDX-License-Identifier: MIT
#include "format.hpp"

// Formats into s through to_buffer, with n as the limit, and returns its result unchanged.
extern "C" int snprintf(char *s, size_t n, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_buffer(s, n, fmt, ap, false, false);
	__builtin_va_end(ap);
	return r;
}
