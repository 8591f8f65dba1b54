// SPDX-License-Identifier: MIT
// RISC-V system-call entry, RV32 and RV64: number in a7, arguments in
// a0-a5, result in a0; the kernel preserves every other register.
#pragma once

#ifndef __riscv
#error "RISC-V system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 63, nr_write = 64, nr_exit = 93, nr_exit_group = 94 };
enum : long { nr_brk = 214, nr_getpid = 172, nr_kill = 129 };
// On RV32 nr_mmap is mmap2, its offset in 4096-byte units: there is no mmap.
enum : long { nr_mmap = 222, nr_munmap = 215, nr_mremap = 216, nr_madvise = 233 };
enum : long { nr_getrandom = 278 };
#if __riscv_xlen == 32
// RV32 has llseek alone, under RV64's number for lseek; its C library's
// off_t is 64-bit, so lseek is lseek64.
#define CONSOLE_SYS_OFF64 1
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_llseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 414 };
enum : long { nr_pipe2 = 59, nr_dup = 23, nr_dup3 = 24, nr_unlinkat = 35, nr_renameat2 = 276, nr_getcwd = 17 };
enum : long { nr_mkdirat = 34, nr_faccessat = 48, nr_linkat = 37, nr_symlinkat = 36, nr_readlinkat = 78, nr_chdir = 49 };
enum : long { nr_fchmodat = 53, nr_truncate = 45, nr_ftruncate = 46, nr_getdents64 = 61, nr_uname = 160, nr_sched_getaffinity = 123 };
enum : long { o_largefile = 0x8000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x10000 };
#else
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_lseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 73 };
enum : long { nr_pipe2 = 59, nr_dup = 23, nr_dup3 = 24, nr_unlinkat = 35, nr_renameat2 = 276, nr_getcwd = 17 };
enum : long { nr_mkdirat = 34, nr_faccessat = 48, nr_linkat = 37, nr_symlinkat = 36, nr_readlinkat = 78, nr_chdir = 49 };
enum : long { nr_fchmodat = 53, nr_truncate = 45, nr_ftruncate = 46, nr_getdents64 = 61, nr_uname = 160, nr_sched_getaffinity = 123 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x10000 };
#endif
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x5401, e_overflow = 75 };
// RV32 has only the 64-bit time calls, which glibc's time_t there matches.
enum : long {
	nr_clock_gettime = __riscv_xlen == 32 ? 403 : 113,
	nr_clock_getres = __riscv_xlen == 32 ? 406 : 114,
	nr_clock_nanosleep = __riscv_xlen == 32 ? 407 : 115
};
enum : long { map_anonymous = 0x20, madv_dontneed = 4 };
enum : long { map_shift = __riscv_xlen == 32 ? 12 : 0 };

inline long call3(long nr, long a, long b, long c)
{
	register long a7 asm("a7") = nr;
	register long a0 asm("a0") = a;
	register long a1 asm("a1") = b;
	register long a2 asm("a2") = c;
	asm volatile("ecall" : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2) : "memory");
	return a0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long a7 asm("a7") = nr;
	register long a0 asm("a0") = a;
	register long a1 asm("a1") = b;
	register long a2 asm("a2") = c;
	register long a3 asm("a3") = d;
	register long a4 asm("a4") = e;
	register long a5 asm("a5") = f;
	asm volatile("ecall" : "+r"(a0)
		     : "r"(a7), "r"(a1), "r"(a2), "r"(a3), "r"(a4), "r"(a5) : "memory");
	return a0;
}

} // namespace console::sys
