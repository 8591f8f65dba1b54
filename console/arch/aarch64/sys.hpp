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
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2).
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
enum : long { o_path = 0x200000, o_nofollow = 0x8000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x4000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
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
