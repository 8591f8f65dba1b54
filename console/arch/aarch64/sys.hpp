// SPDX-License-Identifier: MIT
// aarch64 system-call entry, either byte order: number in x8, arguments in
// x0-x5, result in x0; the kernel preserves every other register.
#pragma once

#ifndef __aarch64__
#error "aarch64 system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 63, nr_write = 64, nr_exit = 93, nr_exit_group = 94 };
enum : long { nr_brk = 214, nr_getpid = 172, nr_kill = 129 };
enum : long { nr_mmap = 222, nr_munmap = 215, nr_mremap = 216, nr_madvise = 233 };
enum : long { nr_getrandom = 278 };
enum : long { nr_clock_gettime = 113, nr_clock_getres = 114, nr_clock_nanosleep = 115 };
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

inline long call3(long nr, long a, long b, long c)
{
	register long x8 asm("x8") = nr;
	register long x0 asm("x0") = a;
	register long x1 asm("x1") = b;
	register long x2 asm("x2") = c;
	asm volatile("svc #0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2) : "memory");
	return x0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long x8 asm("x8") = nr;
	register long x0 asm("x0") = a;
	register long x1 asm("x1") = b;
	register long x2 asm("x2") = c;
	register long x3 asm("x3") = d;
	register long x4 asm("x4") = e;
	register long x5 asm("x5") = f;
	asm volatile("svc #0" : "+r"(x0)
		     : "r"(x8), "r"(x1), "r"(x2), "r"(x3), "r"(x4), "r"(x5) : "memory");
	return x0;
}

} // namespace console::sys
