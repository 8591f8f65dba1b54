// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int __vdprintf_chk(int fd, int flag, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_fd(fd, fmt, ap, flag > 0);
}
