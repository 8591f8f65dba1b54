// SPDX-License-Identifier: MIT
// PowerPC system-call entry, 32- and 64-bit, either byte order: sc, number
// in r0, arguments in r3-r8; result in r3, a positive errno when the kernel
// sets cr0.SO. The kernel may clobber r0, r4-r12, cr0, ctr and xer.
#pragma once

#ifndef __powerpc__
#error "PowerPC system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 234 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };
enum : long { nr_mmap = 90, nr_munmap = 91, nr_mremap = 163, nr_madvise = 205 };
enum : long { nr_getrandom = 359 };
enum : long { nr_clock_gettime = 246, nr_clock_getres = 247, nr_clock_nanosleep = 248 };
enum : long { nr_clock_gettime64 = 403, nr_clock_getres64 = 406, nr_clock_nanosleep64 = 407 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
#ifdef __powerpc64__
enum : long { nr_openat = 286, nr_close = 6, nr_ioctl = 54, nr_lseek = 19 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 383, nr_fcntl = 55, nr_ppoll = 281 };
enum : long { nr_pipe2 = 317, nr_dup = 41, nr_dup3 = 316, nr_unlinkat = 292 };
enum : long { nr_renameat2 = 357, nr_getcwd = 182 };
enum : long { nr_mkdirat = 287, nr_faccessat = 298, nr_linkat = 294, nr_symlinkat = 295 };
enum : long { nr_readlinkat = 296, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 297 };
enum : long { nr_truncate = 92, nr_ftruncate = 93, nr_getdents64 = 202 };
enum : long { nr_uname = 122, nr_sched_getaffinity = 223 };
enum : long { nr_getppid = 64, nr_getuid = 24, nr_geteuid = 49, nr_getgid = 47 };
enum : long { nr_getegid = 50, nr_utimensat = 304, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 179, nr_pwrite64 = 180, nr_statfs = 99, nr_fstatfs = 100 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 186 };
enum : long { nr_copy_file_range = 379, nr_prlimit64 = 325, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 289, nr_fchown = 95, nr_getgroups = 80 };
enum : long { o_path = 0x200000, o_nofollow = 0x8000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x4000, o_cloexec = 0x80000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
#else
enum : long { nr_openat = 286, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 383, nr_fcntl = 204, nr_ppoll = 414 };
enum : long { nr_pipe2 = 317, nr_dup = 41, nr_dup3 = 316, nr_unlinkat = 292 };
enum : long { nr_renameat2 = 357, nr_getcwd = 182 };
enum : long { nr_mkdirat = 287, nr_faccessat = 298, nr_linkat = 294, nr_symlinkat = 295 };
enum : long { nr_readlinkat = 296, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 297 };
enum : long { nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 202 };
enum : long { nr_uname = 122, nr_sched_getaffinity = 223 };
enum : long { nr_getppid = 64, nr_getuid = 24, nr_geteuid = 49, nr_getgid = 47 };
enum : long { nr_getegid = 50, nr_utimensat = 412, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 179, nr_pwrite64 = 180, nr_statfs = 252, nr_fstatfs = 253 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 226 };
enum : long { nr_copy_file_range = 379, nr_prlimit64 = 325, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 289, nr_fchown = 95, nr_getgroups = 80 };
enum : long { o_path = 0x200000, o_nofollow = 0x8000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0x10000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x4000, o_cloexec = 0x80000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
#endif
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x402c7413, e_overflow = 75 };
#if !defined(__powerpc64__)
enum : long { pair_pad = 1 };
#else
enum : long { pair_pad = 0 };
#endif
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
// cr0 goes last, once the error test has read it.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_PPC_TRASH "li 0, 0x5a5a\n\tli 4, 0x5a5a\n\tli 5, 0x5a5a\n\t" \
	"li 6, 0x5a5a\n\tli 7, 0x5a5a\n\tli 8, 0x5a5a\n\tli 9, 0x5a5a\n\t" \
	"li 10, 0x5a5a\n\tli 11, 0x5a5a\n\tli 12, 0x5a5a\n\t" \
	"mtctr 12\n\tmtxer 12\n\t"
#define CONSOLE_PPC_TRASH_CR "\n\tmtcrf 0x80, 12"
#else
#define CONSOLE_PPC_TRASH ""
#define CONSOLE_PPC_TRASH_CR ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long r0 asm("r0") = nr;
	register long r3 asm("r3") = a;
	register long r4 asm("r4") = b;
	register long r5 asm("r5") = c;
	asm volatile("sc\n\t"
		     CONSOLE_PPC_TRASH
		     "bns+ 1f\n\t"
		     "neg %0, %0\n"
		     "1:" CONSOLE_PPC_TRASH_CR
		     : "+r"(r3), "+r"(r0), "+r"(r4), "+r"(r5)
		     :
		     : "r6", "r7", "r8", "r9", "r10", "r11", "r12",
		       "cr0", "ctr", "xer", "memory");
	return r3;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long r0 asm("r0") = nr;
	register long r3 asm("r3") = a;
	register long r4 asm("r4") = b;
	register long r5 asm("r5") = c;
	register long r6 asm("r6") = d;
	register long r7 asm("r7") = e;
	register long r8 asm("r8") = f;
	asm volatile("sc\n\t"
		     CONSOLE_PPC_TRASH
		     "bns+ 1f\n\t"
		     "neg %0, %0\n"
		     "1:" CONSOLE_PPC_TRASH_CR
		     : "+r"(r3), "+r"(r0), "+r"(r4), "+r"(r5), "+r"(r6), "+r"(r7), "+r"(r8)
		     :
		     : "r9", "r10", "r11", "r12", "cr0", "ctr", "xer", "memory");
	return r3;
}

} // namespace console::sys
