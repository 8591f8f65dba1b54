// SPDX-License-Identifier: MIT
#include "fd.hpp"

#if __SIZEOF_LONG__ == 4 && !defined(CONSOLE_SYS_OFF64)
// ioctl as -D_TIME_BITS=64 names it on a 32-bit ABI: the request as it
// is, where glibc's would convert the few that carry an old time.
extern "C" int __ioctl_time64(int fd, unsigned long request, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, request);
	long arg = __builtin_va_arg(ap, long);
	__builtin_va_end(ap);
	return __ioctl(fd, request, arg);
}
#endif
