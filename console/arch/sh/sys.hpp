// SPDX-License-Identifier: MIT
// SuperH (SH-3 and SH-4, 32-bit) system-call entry: trapa #0x10 plus the
// number of arguments, number in r3, arguments in r4-r7, r0 and r1, result
// in r0, -errno on failure. The kernel saves r0-r15, pr, gbr, mach, macl and
// sr on entry and restores them all but r0 on the way out: nothing else
// changes.
#pragma once

#if !defined(__sh__) || defined(__SH5__)
#error "SuperH system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 252 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };
// 90, old_mmap, takes its six arguments in registers here, and its offset
// in bytes, as mmap does elsewhere.
enum : long { nr_mmap = 90, nr_munmap = 91, nr_mremap = 163, nr_madvise = 219 };
enum : long { nr_getrandom = 373 };
enum : long { nr_clock_gettime = 265, nr_clock_getres = 266, nr_clock_nanosleep = 267 };
enum : long { nr_clock_gettime64 = 403, nr_clock_getres64 = 406, nr_clock_nanosleep64 = 407 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
enum : long { nr_openat = 295, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 383, nr_fcntl = 221, nr_ppoll = 414 };
enum : long { nr_pipe2 = 331, nr_dup = 41, nr_dup3 = 330, nr_unlinkat = 301 };
enum : long { nr_renameat2 = 371, nr_getcwd = 183 };
enum : long { nr_mkdirat = 296, nr_faccessat = 307, nr_linkat = 303, nr_symlinkat = 304 };
enum : long { nr_readlinkat = 305, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 306 };
enum : long { nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 220 };
enum : long { nr_uname = 122, nr_sched_getaffinity = 242 };
enum : long { nr_getppid = 64, nr_getuid = 199, nr_geteuid = 201, nr_getgid = 200 };
enum : long { nr_getegid = 202, nr_utimensat = 412, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 180, nr_pwrite64 = 181, nr_statfs = 268, nr_fstatfs = 269 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 239 };
enum : long { nr_copy_file_range = 380, nr_prlimit64 = 339, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 298, nr_fchown = 207, nr_getgroups = 205 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0x8000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
// pread64 and pwrite64 alone start their offset on an even register.
#define CONSOLE_SYS_PRW_PAD 1
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

inline long call3(long nr, long a, long b, long c)
{
	register long r3 asm("r3") = nr;
	register long r4 asm("r4") = a;
	register long r5 asm("r5") = b;
	register long r6 asm("r6") = c;
	register long r0 asm("r0");
	asm volatile("trapa #0x13" : "=r"(r0) : "r"(r3), "r"(r4), "r"(r5), "r"(r6) : "memory");
	return r0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long r3 asm("r3") = nr;
	register long r4 asm("r4") = a;
	register long r5 asm("r5") = b;
	register long r6 asm("r6") = c;
	register long r7 asm("r7") = d;
	register long r0 asm("r0") = e;
	register long r1 asm("r1") = f;
	asm volatile("trapa #0x16" : "+r"(r0)
		     : "r"(r3), "r"(r4), "r"(r5), "r"(r6), "r"(r7), "r"(r1) : "memory");
	return r0;
}

// gcc's __builtin_trap calls abort on SuperH; this faults where it stands.
[[noreturn]] inline void trap()
{
	asm volatile(".word 0xfffd");	// an undefined instruction
	__builtin_unreachable();
}
#define CONSOLE_TRAP

} // namespace console::sys
