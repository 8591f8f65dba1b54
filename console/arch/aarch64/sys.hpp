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
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_lseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 73 };
enum : long { nr_pipe2 = 59, nr_dup = 23, nr_dup3 = 24, nr_unlinkat = 35, nr_renameat2 = 276, nr_getcwd = 17 };
enum : long { nr_mkdirat = 34, nr_faccessat = 48, nr_linkat = 37, nr_symlinkat = 36, nr_readlinkat = 78, nr_chdir = 49 };
enum : long { nr_fchmodat = 53, nr_truncate = 45, nr_ftruncate = 46, nr_getdents64 = 61, nr_uname = 160, nr_sched_getaffinity = 123 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x5401, e_overflow = 75 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x4000 };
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
