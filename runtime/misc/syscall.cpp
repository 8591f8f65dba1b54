// SPDX-License-Identifier: MIT
// For libstdc++'s own guards, which some ABIs' libraries link (their
// atomicity has a lock): their futex calls. With one thread no guard is
// ever waited on, and a wake takes three arguments, so three are passed.
#include "runtime.hpp"

extern "C" int *__errno_location();

extern "C" long syscall(long nr, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, nr);
	long a = __builtin_va_arg(ap, long), b = __builtin_va_arg(ap, long), c = __builtin_va_arg(ap, long);
	__builtin_va_end(ap);
	long r = console::sys::call3(nr, a, b, c);
	if (r < 0 && r > -4096) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return r;
}
