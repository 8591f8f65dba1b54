// SPDX-License-Identifier: MIT
// The conversions that the toolchain's libraries ask of it (the demangler's
// "%d"), with %s and %%; any other is copied as it stands.
#include "stdio.hpp"

extern "C" int sprintf(char *buf, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	char *o = buf;
	for (const char *p = fmt; *p; ++p) {
		if (*p != '%' || (p[1] != 'd' && p[1] != 's' && p[1] != '%')) {
			*o++ = *p;
		} else if (*++p == '%') {
			*o++ = '%';
		} else if (*p == 's') {
			for (const char *s = __builtin_va_arg(ap, const char *); *s;)
				*o++ = *s++;
		} else {
			int v = __builtin_va_arg(ap, int);
			unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
			char d[10], *q = d;
			do
				*q++ = static_cast<char>('0' + u % 10);
			while (u /= 10);
			if (v < 0)
				*o++ = '-';
			while (q != d)
				*o++ = *--q;
		}
	}
	*o = 0;
	__builtin_va_end(ap);
	return static_cast<int>(o - buf);
}
