// SPDX-License-Identifier: MIT
// PA-RISC system-call entry, 32-bit: a branch into the kernel's gateway
// page, ble 0x100(%sr2, %r0), whose delay slot still runs; number in r20,
// arguments in r26, r25, r24, r23, r22, r21; result in r28, -errno on failure (from -4095
// to -1). The branch links through r31 (and sr0); the kernel hands back r1
// changed and restores every other general register.
#pragma once

#if !defined(__hppa__) || defined(__LP64__)
#error "32-bit PA-RISC system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 222 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };
enum : long { nr_mmap = 90, nr_munmap = 91, nr_mremap = 163, nr_madvise = 119 };
enum : long { nr_getrandom = 339 };
enum : long { nr_clock_gettime = 256, nr_clock_getres = 257, nr_clock_nanosleep = 258 };
enum : long { nr_clock_gettime64 = 403, nr_clock_getres64 = 406, nr_clock_nanosleep64 = 407 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
enum : long { nr_openat = 275, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 349, nr_fcntl = 202, nr_ppoll = 414 };
enum : long { nr_pipe2 = 313, nr_dup = 41, nr_dup3 = 312, nr_unlinkat = 281 };
enum : long { nr_renameat2 = 337, nr_getcwd = 110 };
enum : long { nr_mkdirat = 276, nr_faccessat = 287, nr_linkat = 283, nr_symlinkat = 284 };
enum : long { nr_readlinkat = 285, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 286 };
enum : long { nr_truncate = 199, nr_ftruncate = 200, nr_getdents64 = 201 };
enum : long { nr_uname = 59, nr_sched_getaffinity = 212 };
enum : long { nr_getppid = 64, nr_getuid = 24, nr_geteuid = 49, nr_getgid = 47 };
enum : long { nr_getegid = 50, nr_utimensat = 412, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 108, nr_pwrite64 = 109, nr_statfs = 298, nr_fstatfs = 299 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 209 };
enum : long { nr_copy_file_range = 346, nr_prlimit64 = 321, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 278, nr_fchown = 95, nr_getgroups = 80 };
enum : long { o_path = 0x400000, o_nofollow = 0x80, e_opnotsupp = 223, e_nametoolong = 248 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0x800, o_creat = 0x100, o_tmpfile = 0x800000 };
enum : long { o_directory = 0x1000, o_cloexec = 0x200000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x40245410, e_overflow = 72, pair_pad = 0 };
enum : long { o_excl = 0x400, o_trunc = 0x200, o_append = 0x8 };
enum : long { map_anonymous = 0x10, map_shift = 0, madv_dontneed = 4 };

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_PARISC_TRASH "\n\tldi 0x5a5, %%r1\n\tldi 0x5a5, %%r31"
#else
#define CONSOLE_PARISC_TRASH ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long r20 asm("r20") = nr;
	register long r26 asm("r26") = a;
	register long r25 asm("r25") = b;
	register long r24 asm("r24") = c;
	register long r28 asm("r28");
	asm volatile("ble 0x100(%%sr2, %%r0)\n\t"
		     "nop" CONSOLE_PARISC_TRASH
		     : "=r"(r28) : "r"(r20), "r"(r26), "r"(r25), "r"(r24)
		     : "r1", "r31", "memory");
	return r28;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long r20 asm("r20") = nr;
	register long r26 asm("r26") = a;
	register long r25 asm("r25") = b;
	register long r24 asm("r24") = c;
	register long r23 asm("r23") = d;
	register long r22 asm("r22") = e;
	register long r21 asm("r21") = f;
	register long r28 asm("r28");
	asm volatile("ble 0x100(%%sr2, %%r0)\n\t"
		     "nop" CONSOLE_PARISC_TRASH
		     : "=r"(r28)
		     : "r"(r20), "r"(r26), "r"(r25), "r"(r24), "r"(r23), "r"(r22), "r"(r21)
		     : "r1", "r31", "memory");
	return r28;
}

} // namespace console::sys
