// SPDX-License-Identifier: MIT
// i386 system-call entry: number in eax, arguments in ebx, ecx, edx;
// int $0x80 preserves every register but eax.
#pragma once

#ifndef __i386__
#error "i386 system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit_group = 252 };

inline long call1(long nr, long a)
{
	long r;
	asm volatile("int $0x80"
		     : "=a"(r)
		     : "a"(nr), "b"(a)
		     : "memory");
	return r;
}

inline long call3(long nr, long a, long b, long c)
{
	long r;
	asm volatile("int $0x80"
		     : "=a"(r)
		     : "a"(nr), "b"(a), "c"(b), "d"(c)
		     : "memory");
	return r;
}

} // namespace console::sys
