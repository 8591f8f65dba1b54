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
enum : long { nr_clock_gettime = 260, nr_clock_getres = 261, nr_clock_nanosleep = 262 };
enum : long { nr_clock_gettime64 = 403, nr_clock_getres64 = 406, nr_clock_nanosleep64 = 407 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
enum : long { nr_openat = 288, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 379, nr_fcntl = 239, nr_ppoll = 414 };
enum : long { nr_pipe2 = 327, nr_dup = 41, nr_dup3 = 326, nr_unlinkat = 294 };
enum : long { nr_renameat2 = 351, nr_getcwd = 183 };
enum : long { nr_mkdirat = 289, nr_faccessat = 300, nr_linkat = 296, nr_symlinkat = 297 };
enum : long { nr_readlinkat = 298, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 299 };
enum : long { nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 220 };
enum : long { nr_uname = 122, nr_sched_getaffinity = 312 };
enum : long { nr_getppid = 64, nr_getuid = 199, nr_geteuid = 201, nr_getgid = 200 };
enum : long { nr_getegid = 202, nr_utimensat = 412, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 180, nr_pwrite64 = 181, nr_statfs = 263, nr_fstatfs = 264 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 236 };
enum : long { nr_copy_file_range = 376, nr_prlimit64 = 339, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 291, nr_fchown = 207, nr_getgroups = 205 };
enum : long { o_path = 0x200000, o_nofollow = 0x8000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0x20000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x4000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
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
