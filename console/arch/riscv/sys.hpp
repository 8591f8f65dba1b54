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
// RV32 has only the 64-bit time calls, which glibc's time_t there matches.
enum : long {
	nr_clock_gettime = __riscv_xlen == 32 ? 403 : 113,
	nr_clock_getres = __riscv_xlen == 32 ? 406 : 114,
	nr_clock_nanosleep = __riscv_xlen == 32 ? 407 : 115
};
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
#if __riscv_xlen == 32
// RV32 has llseek alone, under RV64's number for lseek; its C library's
// off_t and time_t are 64-bit, so lseek is lseek64.
#define CONSOLE_SYS_OFF64 1
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_llseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 414 };
enum : long { nr_pipe2 = 59, nr_dup = 23, nr_dup3 = 24, nr_unlinkat = 35, nr_renameat2 = 276 };
enum : long { nr_getcwd = 17 };
enum : long { nr_mkdirat = 34, nr_faccessat = 48, nr_linkat = 37, nr_symlinkat = 36 };
enum : long { nr_readlinkat = 78, nr_chdir = 49 };
enum : long { nr_fchmod = 52, nr_fchmodat = 53 };
enum : long { nr_truncate = 45, nr_ftruncate = 46, nr_getdents64 = 61 };
enum : long { nr_uname = 160, nr_sched_getaffinity = 123 };
enum : long { nr_getppid = 173, nr_getuid = 174, nr_geteuid = 175, nr_getgid = 176 };
enum : long { nr_getegid = 177, nr_utimensat = 412, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 67, nr_pwrite64 = 68, nr_statfs = 43, nr_fstatfs = 44 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 71 };
enum : long { nr_copy_file_range = 285, nr_prlimit64 = 261, nr_sysinfo = 179 };
enum : long { nr_umask = 166, nr_fsync = 82, nr_fdatasync = 83, nr_sync = 81 };
enum : long { nr_fchownat = 54, nr_fchown = 55, nr_getgroups = 158 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0x8000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
#else
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_lseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 73 };
enum : long { nr_pipe2 = 59, nr_dup = 23, nr_dup3 = 24, nr_unlinkat = 35, nr_renameat2 = 276 };
enum : long { nr_getcwd = 17 };
enum : long { nr_mkdirat = 34, nr_faccessat = 48, nr_linkat = 37, nr_symlinkat = 36 };
enum : long { nr_readlinkat = 78, nr_chdir = 49 };
enum : long { nr_fchmod = 52, nr_fchmodat = 53 };
enum : long { nr_truncate = 45, nr_ftruncate = 46, nr_getdents64 = 61 };
enum : long { nr_uname = 160, nr_sched_getaffinity = 123 };
enum : long { nr_getppid = 173, nr_getuid = 174, nr_geteuid = 175, nr_getgid = 176 };
enum : long { nr_getegid = 177, nr_utimensat = 88, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 67, nr_pwrite64 = 68, nr_statfs = 43, nr_fstatfs = 44 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 71 };
enum : long { nr_copy_file_range = 285, nr_prlimit64 = 261, nr_sysinfo = 179 };
enum : long { nr_umask = 166, nr_fsync = 82, nr_fdatasync = 83, nr_sync = 81 };
enum : long { nr_fchownat = 54, nr_fchown = 55, nr_getgroups = 158 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
#endif
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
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
