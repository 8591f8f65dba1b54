// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int sprintf(char *s, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	// The caller gives no size, so the largest size_t stands for no limit: s must have room for
	// the whole result.
	int r = __console_printf::to_buffer(s, ~size_t(0), fmt, ap, false, false);
	__builtin_va_end(ap);
	return r;
}
