// SPDX-License-Identifier: MIT
// SPARC V9 (64-bit) system-call entry: ta 0x6d, number in g1, arguments in
// o0-o5; result in o0, a positive errno when the kernel sets the carry
// of xcc (and icc). The kernel may also change o1 (a second result, for a
// few calls), g1 (to restart_syscall's number, restarting after a signal),
// g6 (where it keeps o0 for such a restart) and the condition codes; every
// other register survives.
#pragma once

#if !defined(__sparc__) || !defined(__arch64__)
#error "SPARC V9 system-call layer built for another architecture"
#elif defined(__clang__) && __clang_major__ < 19
// clang 14 gives a register variable here a 32-bit type: arguments and
// results lose their upper halves. clang 19 does not.
#error "SPARC V9 system-call layer: clang before 19 truncates register variables"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 188 };
enum : long { nr_brk = 17, nr_getpid = 20, nr_kill = 37 };
enum : long { nr_mmap = 71, nr_munmap = 73, nr_mremap = 250, nr_madvise = 75 };
enum : long { nr_getrandom = 347 };
enum : long { nr_clock_gettime = 257, nr_clock_getres = 258, nr_clock_nanosleep = 259 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2).
enum : long { nr_openat = 284, nr_close = 6, nr_ioctl = 54, nr_lseek = 19 };
enum : long { nr_readv = 120, nr_writev = 121, nr_statx = 360, nr_fcntl = 92, nr_ppoll = 298 };
enum : long { nr_pipe2 = 321, nr_dup = 41, nr_dup3 = 320, nr_unlinkat = 290 };
enum : long { nr_renameat2 = 345, nr_getcwd = 119 };
enum : long { nr_mkdirat = 285, nr_faccessat = 296, nr_linkat = 292, nr_symlinkat = 293 };
enum : long { nr_readlinkat = 294, nr_chdir = 12 };
enum : long { nr_fchmod = 124, nr_fchmodat = 295 };
enum : long { nr_truncate = 129, nr_ftruncate = 130, nr_getdents64 = 154 };
enum : long { nr_uname = 189, nr_sched_getaffinity = 260 };
enum : long { nr_getppid = 197, nr_getuid = 24, nr_geteuid = 49, nr_getgid = 47 };
enum : long { nr_getegid = 50, nr_utimensat = 310, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 67, nr_pwrite64 = 68, nr_statfs = 157, nr_fstatfs = 158 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 39 };
enum : long { nr_copy_file_range = 357, nr_prlimit64 = 331, nr_sysinfo = 214 };
enum : long { nr_umask = 60, nr_fsync = 95, nr_fdatasync = 253, nr_sync = 36 };
enum : long { nr_fchownat = 287, nr_fchown = 123, nr_getgroups = 79 };
enum : long { o_path = 0x1000000, o_nofollow = 0x20000, e_opnotsupp = 45, e_nametoolong = 63 };
enum : long { rlimit_nproc = 7, rlimit_nofile = 6 };
enum : long { o_largefile = 0, o_creat = 0x200, o_tmpfile = 0x2000000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x400000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x40245408, e_overflow = 92, pair_pad = 0 };
enum : long { o_excl = 0x800, o_trunc = 0x400, o_append = 0x8 };
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_SPARC_TRASH "\n\tmov 0x5a5, %%o1\n\tmov 0x5a5, %%g1\n\tmov 0x5a5, %%g6"
#else
#define CONSOLE_SPARC_TRASH ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long g1 asm("g1") = nr;
	register long o0 asm("o0") = a;
	register long o1 asm("o1") = b;
	register long o2 asm("o2") = c;
	// -errno goes to o1, which the call may change anyway, and movcs keeps
	// it only when the carry says the call failed: no branch, no delay slot.
	asm volatile("ta 0x6d" CONSOLE_SPARC_TRASH "\n\t"
		     "sub %%g0, %0, %1\n\t"
		     "movcs %%xcc, %1, %0"
		     : "+r"(o0), "+r"(o1), "+r"(g1) : "r"(o2) : "g6", "cc", "memory");
	return o0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long g1 asm("g1") = nr;
	register long o0 asm("o0") = a;
	register long o1 asm("o1") = b;
	register long o2 asm("o2") = c;
	register long o3 asm("o3") = d;
	register long o4 asm("o4") = e;
	register long o5 asm("o5") = f;
	asm volatile("ta 0x6d" CONSOLE_SPARC_TRASH "\n\t"
		     "sub %%g0, %0, %1\n\t"
		     "movcs %%xcc, %1, %0"
		     : "+r"(o0), "+r"(o1), "+r"(g1) : "r"(o2), "r"(o3), "r"(o4), "r"(o5)
		     : "g6", "cc", "memory");
	return o0;
}

} // namespace console::sys
