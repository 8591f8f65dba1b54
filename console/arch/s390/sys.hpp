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
enum : long { nr_openat = 288, nr_close = 6, nr_ioctl = 54, nr_lseek = 19 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 379, nr_fcntl = 55, nr_ppoll = 302 };
enum : long { nr_pipe2 = 325, nr_dup = 41, nr_dup3 = 326, nr_unlinkat = 294, nr_renameat2 = 347, nr_getcwd = 183 };
enum : long { nr_mkdirat = 289, nr_faccessat = 300, nr_linkat = 296, nr_symlinkat = 297, nr_readlinkat = 298, nr_chdir = 12 };
enum : long { nr_fchmodat = 299, nr_truncate = 92, nr_ftruncate = 93, nr_getdents64 = 220, nr_uname = 122, nr_sched_getaffinity = 240 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x5401, e_overflow = 75 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x10000 };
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
