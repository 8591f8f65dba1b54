// SPDX-License-Identifier: MIT
// m68k system-call entry: trap #0, number in d0, arguments in d1-d5 and a0,
// result in d0, -errno on failure. The kernel saves d1-d5 and a0-a2 on
// entry and restores them on the way out, and rte gives back the condition
// codes: nothing but d0 changes.
#pragma once

#ifndef __m68k__
#error "m68k system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 247 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };
// nr_mmap is mmap2, its offset in 4096-byte units: 90 is old_mmap, which
// takes its arguments in memory.
enum : long { nr_mmap = 192, nr_munmap = 91, nr_mremap = 163, nr_madvise = 238 };
enum : long { nr_getrandom = 352 };
enum : long { nr_openat = 288, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 379, nr_fcntl = 239, nr_ppoll = 414 };
enum : long { nr_pipe2 = 327, nr_dup = 41, nr_dup3 = 326, nr_unlinkat = 294, nr_renameat2 = 351, nr_getcwd = 183 };
enum : long { nr_mkdirat = 289, nr_faccessat = 300, nr_linkat = 296, nr_symlinkat = 297, nr_readlinkat = 298, nr_chdir = 12 };
enum : long { nr_fchmodat = 299, nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 220, nr_uname = 122, nr_sched_getaffinity = 312 };
enum : long { o_largefile = 0x20000, o_creat = 0x40, o_tmpfile = 0x400000 };
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x5401, e_overflow = 75 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x4000 };
enum : long { nr_clock_gettime = 260, nr_clock_getres = 261, nr_clock_nanosleep = 262 };
enum : long { map_anonymous = 0x20, map_shift = 12, madv_dontneed = 4 };

inline long call3(long nr, long a, long b, long c)
{
	register long d0 asm("d0") = nr;
	register long d1 asm("d1") = a;
	register long d2 asm("d2") = b;
	register long d3 asm("d3") = c;
	asm volatile("trap #0" : "+d"(d0) : "d"(d1), "d"(d2), "d"(d3) : "memory");
	return d0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long d0 asm("d0") = nr;
	register long d1 asm("d1") = a;
	register long d2 asm("d2") = b;
	register long d3 asm("d3") = c;
	register long d4 asm("d4") = d;
	register long d5 asm("d5") = e;
	register long a0 asm("a0") = f;
	asm volatile("trap #0" : "+d"(d0)
		     : "d"(d1), "d"(d2), "d"(d3), "d"(d4), "d"(d5), "a"(a0) : "memory");
	return d0;
}

} // namespace console::sys
