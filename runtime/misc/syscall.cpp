// SPDX-License-Identifier: MIT
// For libstdc++'s own guards, which some ABIs' libraries link (their
// atomicity has a lock): their futex calls. Six arguments, whatever the
// call takes, as glibc's; -1 and errno on failure.
#include "runtime.hpp"

extern "C" int *__errno_location();

extern "C" long syscall(long nr, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, nr);
	long a[6];
	for (long &v : a)
		v = __builtin_va_arg(ap, long);
	__builtin_va_end(ap);
	long r = console::sys::call6(nr, a[0], a[1], a[2], a[3], a[4], a[5]);
	if (r < 0 && r > -4096) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return r;
}
