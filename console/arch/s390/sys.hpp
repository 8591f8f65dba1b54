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
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2).
enum : long { nr_openat = 288, nr_close = 6, nr_ioctl = 54, nr_lseek = 19 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 379, nr_fcntl = 55, nr_ppoll = 302 };
enum : long { nr_pipe2 = 325, nr_dup = 41, nr_dup3 = 326, nr_unlinkat = 294 };
enum : long { nr_renameat2 = 347, nr_getcwd = 183 };
enum : long { nr_mkdirat = 289, nr_faccessat = 300, nr_linkat = 296, nr_symlinkat = 297 };
enum : long { nr_readlinkat = 298, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 299 };
enum : long { nr_truncate = 92, nr_ftruncate = 93, nr_getdents64 = 220 };
enum : long { nr_uname = 122, nr_sched_getaffinity = 240 };
enum : long { nr_getppid = 64, nr_getuid = 199, nr_geteuid = 201, nr_getgid = 200 };
enum : long { nr_getegid = 202, nr_utimensat = 315, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 180, nr_pwrite64 = 181, nr_statfs = 99, nr_fstatfs = 100 };
enum : long { statfs_sized = 0, statfs_word = 4, nr_sendfile = 187 };
enum : long { nr_copy_file_range = 375, nr_prlimit64 = 334, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 291, nr_fchown = 207, nr_getgroups = 205 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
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
