// SPDX-License-Identifier: MIT
// x86_64 system-call entry: number in rax, arguments in rdi, rsi, rdx;
// the kernel clobbers rcx and r11.
#pragma once

#ifndef __x86_64__
#error "x86_64 system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 0, nr_write = 1, nr_exit_group = 231 };

inline long call1(long nr, long a)
{
	long r;
	asm volatile("syscall"
		     : "=a"(r)
		     : "a"(nr), "D"(a)
		     : "rcx", "r11", "memory");
	return r;
}

inline long call3(long nr, long a, long b, long c)
{
	long r;
	asm volatile("syscall"
		     : "=a"(r)
		     : "a"(nr), "D"(a), "S"(b), "d"(c)
		     : "rcx", "r11", "memory");
	return r;
}

} // namespace console::sys
