// SPDX-License-Identifier: MIT
// s390x system-call entry: number in r1, arguments in r2-r7; result in r2;
// the kernel preserves every other register but may change the condition
// code.
#pragma once

#if !defined(__s390x__)
#error "s390x system-call layer built for another architecture"
#endif

// larl, which reaches static data, takes only even addresses.
#define CONSOLE_BOUNDS_FROM_TABLE

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 248 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };
// No mmap here takes its arguments in registers: old_mmap, the only one,
// reads them from memory (map, below), so there is no nr_mmap for call6.
enum : long { nr_old_mmap = 90, nr_munmap = 91, nr_mremap = 163, nr_madvise = 219 };
enum : long { nr_getrandom = 349 };
enum : long { nr_clock_gettime = 260, nr_clock_getres = 261, nr_clock_nanosleep = 262 };
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

inline long call3(long nr, long a, long b, long c)
{
	register long r1 asm("r1") = nr;
	register long r2 asm("r2") = a;
	register long r3 asm("r3") = b;
	register long r4 asm("r4") = c;
	asm volatile("svc 0" : "+d"(r2) : "d"(r1), "d"(r3), "d"(r4) : "cc", "memory");
	return r2;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long r1 asm("r1") = nr;
	register long r2 asm("r2") = a;
	register long r3 asm("r3") = b;
	register long r4 asm("r4") = c;
	register long r5 asm("r5") = d;
	register long r6 asm("r6") = e;
	register long r7 asm("r7") = f;
	asm volatile("svc 0" : "+d"(r2)
		     : "d"(r1), "d"(r3), "d"(r4), "d"(r5), "d"(r6), "d"(r7) : "cc", "memory");
	return r2;
}

// mmap(2) by old_mmap, from six longs in memory: the address, or -errno.
inline long map(long addr, long len, long prot, long flags, long fd, long off)
{
	long args[6] = {addr, len, prot, flags, fd, off};
	return call3(nr_old_mmap, reinterpret_cast<long>(args), 0, 0);
}
#define CONSOLE_MAP

} // namespace console::sys
