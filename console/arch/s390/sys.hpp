// SPDX-License-Identifier: MIT
// s390x system-call entry: number in r1, arguments in r2, r3, r4; result in
// r2; the kernel preserves every other register but may change the
// condition code.
#pragma once

#if !defined(__s390x__)
#error "s390x system-call layer built for another architecture"
#endif

// larl, which reaches static data, takes only even addresses.
#define CONSOLE_BOUNDS_FROM_TABLE

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 248 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };

inline long call3(long nr, long a, long b, long c)
{
	register long r1 asm("r1") = nr;
	register long r2 asm("r2") = a;
	register long r3 asm("r3") = b;
	register long r4 asm("r4") = c;
	asm volatile("svc 0" : "+d"(r2) : "d"(r1), "d"(r3), "d"(r4) : "cc", "memory");
	return r2;
}

} // namespace console::sys
