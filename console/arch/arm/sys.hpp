// SPDX-License-Identifier: MIT
// 32-bit ARM EABI system-call entry, any float ABI or byte order: number in
// r7, arguments in r0-r5, result in r0; the kernel preserves every other
// register. In Thumb code r7 is the frame pointer, so it is swapped in and
// out by hand rather than bound.
#pragma once

#ifndef __arm__
#error "32-bit ARM system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 248 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };
// nr_mmap is mmap2, its offset in 4096-byte units: EABI has no mmap.
enum : long { nr_mmap = 192, nr_munmap = 91, nr_mremap = 163, nr_madvise = 220 };
enum : long { nr_getrandom = 384 };
enum : long { nr_clock_gettime = 263, nr_clock_getres = 264, nr_clock_nanosleep = 265 };
enum : long { nr_clock_gettime64 = 403, nr_clock_getres64 = 406, nr_clock_nanosleep64 = 407 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
enum : long { nr_openat = 322, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 397, nr_fcntl = 221, nr_ppoll = 414 };
enum : long { nr_pipe2 = 359, nr_dup = 41, nr_dup3 = 358, nr_unlinkat = 328 };
enum : long { nr_renameat2 = 382, nr_getcwd = 183 };
enum : long { nr_mkdirat = 323, nr_faccessat = 334, nr_linkat = 330, nr_symlinkat = 331 };
enum : long { nr_readlinkat = 332, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 333 };
enum : long { nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 217 };
enum : long { nr_uname = 122, nr_sched_getaffinity = 242 };
enum : long { nr_getppid = 64, nr_getuid = 199, nr_geteuid = 201, nr_getgid = 200 };
enum : long { nr_getegid = 202, nr_utimensat = 412, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 180, nr_pwrite64 = 181, nr_statfs = 266, nr_fstatfs = 267 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 239 };
enum : long { nr_copy_file_range = 391, nr_prlimit64 = 369, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 325, nr_fchown = 207, nr_getgroups = 205 };
enum : long { o_path = 0x200000, o_nofollow = 0x8000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0x20000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x4000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 1 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
enum : long { map_anonymous = 0x20, map_shift = 12, madv_dontneed = 4 };

inline long call3(long nr, long a, long b, long c)
{
	register long r0 asm("r0") = a;
	register long r1 asm("r1") = b;
	register long r2 asm("r2") = c;
	long keep;
	asm volatile("mov %[keep], r7\n\t"
		     "mov r7, %[nr]\n\t"
		     "svc #0\n\t"
		     "mov r7, %[keep]"
		     : "+r"(r0), [keep] "=&r"(keep)
		     : [nr] "r"(nr), "r"(r1), "r"(r2)
		     : "memory");
	return r0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long r0 asm("r0") = a;
	register long r1 asm("r1") = b;
	register long r2 asm("r2") = c;
	register long r3 asm("r3") = d;
	register long r4 asm("r4") = e;
	register long r5 asm("r5") = f;
	long keep;
	asm volatile("mov %[keep], r7\n\t"
		     "mov r7, %[nr]\n\t"
		     "svc #0\n\t"
		     "mov r7, %[keep]"
		     : "+r"(r0), [keep] "=&r"(keep)
		     : [nr] "r"(nr), "r"(r1), "r"(r2), "r"(r3), "r"(r4), "r"(r5)
		     : "memory");
	return r0;
}

} // namespace console::sys
