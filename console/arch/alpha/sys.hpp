// SPDX-License-Identifier: MIT
// Alpha system-call entry: callsys (call_pal 0x83), number in v0 ($0),
// arguments in a0-a5 ($16-$21); result in v0, a positive errno when the
// kernel sets a3 ($19). The kernel holds callsys to a procedure call's rules:
// it may clobber $1-$8, $22-$25, pv ($27) and at ($28), a4 ($20) carries a
// second result (pipe), and the argument registers count as lost, as a
// call's do; it keeps $9-$15, ra, gp and sp.
#pragma once

#ifndef __alpha__
#error "Alpha system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 405 };
enum : long { nr_brk = 17, nr_getpid = 20 /* getxpid */, nr_kill = 37 };
enum : long { nr_mmap = 71, nr_munmap = 73, nr_mremap = 341, nr_madvise = 75 };
enum : long { nr_getrandom = 511 };
enum : long { nr_clock_gettime = 420, nr_clock_getres = 421, nr_clock_nanosleep = 422 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2).
enum : long { nr_openat = 450, nr_close = 6, nr_ioctl = 54, nr_lseek = 19 };
enum : long { nr_readv = 120, nr_writev = 121, nr_statx = 522, nr_fcntl = 92, nr_ppoll = 464 };
enum : long { nr_pipe2 = 488, nr_dup = 41, nr_dup3 = 487, nr_unlinkat = 456 };
enum : long { nr_renameat2 = 510, nr_getcwd = 367 };
enum : long { nr_mkdirat = 451, nr_faccessat = 462, nr_linkat = 458, nr_symlinkat = 459 };
enum : long { nr_readlinkat = 460, nr_chdir = 12 };
enum : long { nr_fchmod = 124, nr_fchmodat = 461 };
enum : long { nr_truncate = 129, nr_ftruncate = 130, nr_getdents64 = 377 };
enum : long { nr_uname = 339, nr_sched_getaffinity = 396 };
// getxpid, getxuid and getxgid: the parent, the effective ids are their
// second results (call_second).
enum : long { nr_getppid = 20, nr_getuid = 24, nr_geteuid = 24, nr_getgid = 47 };
enum : long { nr_getegid = 47, nr_utimensat = 475, nr_faccessat2 = 549 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 349, nr_pwrite64 = 350, nr_statfs = 528, nr_fstatfs = 529 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 370 };
enum : long { nr_copy_file_range = 519, nr_prlimit64 = 496, nr_sysinfo = 318 };
enum : long { nr_umask = 60, nr_fsync = 95, nr_fdatasync = 447, nr_sync = 36 };
enum : long { nr_fchownat = 453, nr_fchown = 123, nr_getgroups = 79 };
enum : long { o_path = 0x800000, o_nofollow = 0x10000, e_opnotsupp = 45, e_nametoolong = 63 };
enum : long { rlimit_nproc = 8, rlimit_nofile = 6 };
enum : long { o_largefile = 0, o_creat = 0x200, o_tmpfile = 0x1000000 };
enum : long { o_directory = 0x8000, o_cloexec = 0x200000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x402c7413, e_overflow = 112, pair_pad = 0 };
enum : long { o_excl = 0x800, o_trunc = 0x400, o_append = 0x8 };
enum : long { map_anonymous = 0x10, map_shift = 0, madv_dontneed = 6 };

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_ALPHA_TRASH "\n\t.set noat\n\t" \
	"lda $1, 0x5a5a($31)\n\tlda $2, 0x5a5a($31)\n\tlda $3, 0x5a5a($31)\n\t" \
	"lda $4, 0x5a5a($31)\n\tlda $5, 0x5a5a($31)\n\tlda $6, 0x5a5a($31)\n\t" \
	"lda $7, 0x5a5a($31)\n\tlda $8, 0x5a5a($31)\n\tlda $16, 0x5a5a($31)\n\t" \
	"lda $17, 0x5a5a($31)\n\tlda $18, 0x5a5a($31)\n\tlda $20, 0x5a5a($31)\n\t" \
	"lda $21, 0x5a5a($31)\n\tlda $22, 0x5a5a($31)\n\tlda $23, 0x5a5a($31)\n\t" \
	"lda $24, 0x5a5a($31)\n\tlda $25, 0x5a5a($31)\n\tlda $27, 0x5a5a($31)\n\t" \
	"lda $28, 0x5a5a($31)\n\t.set at"
#else
#define CONSOLE_ALPHA_TRASH ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long v0 asm("$0") = nr;
	register long a0 asm("$16") = a;
	register long a1 asm("$17") = b;
	register long a2 asm("$18") = c;
	register long a3 asm("$19");
	asm volatile("callsys" CONSOLE_ALPHA_TRASH
		     : "+r"(v0), "=r"(a3), "+r"(a0), "+r"(a1), "+r"(a2)
		     :
		     : "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$20", "$21",
		       "$22", "$23", "$24", "$25", "$27", "$28", "memory");
	return a3 ? -v0 : v0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long v0 asm("$0") = nr;
	register long a0 asm("$16") = a;
	register long a1 asm("$17") = b;
	register long a2 asm("$18") = c;
	register long a3 asm("$19") = d;
	register long a4 asm("$20") = e;
	register long a5 asm("$21") = f;
	asm volatile("callsys" CONSOLE_ALPHA_TRASH
		     : "+r"(v0), "+r"(a3), "+r"(a0), "+r"(a1), "+r"(a2), "+r"(a4), "+r"(a5)
		     :
		     : "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8",
		       "$22", "$23", "$24", "$25", "$27", "$28", "memory");
	return a3 ? -v0 : v0;
}

// The second result of a call that has one (a4), for getppid, geteuid and
// getegid.
#define CONSOLE_SYS_SECOND 1
// glibc's struct statvfs counts in 32 bits here, though long is 64.
#define CONSOLE_SYS_STATVFS32 1
inline long call_second(long nr)
{
	register long v0 asm("$0") = nr;
	register long a3 asm("$19");
	register long a4 asm("$20");
	asm volatile("callsys" CONSOLE_ALPHA_TRASH
		     : "+r"(v0), "=r"(a3), "=r"(a4)
		     :
		     : "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$16", "$17", "$18",
		       "$21", "$22", "$23", "$24", "$25", "$27", "$28", "memory");
	return a4;
}

} // namespace console::sys
