// SPDX-License-Identifier: MIT
// LoongArch64 system-call entry: "syscall 0", number in a7, arguments in
// a0-a5; result in a0, -errno on failure. The kernel does not save the
// temporaries t0-t8 ($r12-$r20) on the way in and may hand them back
// changed; every other register comes back as it went in.
#pragma once

#ifndef __loongarch64
#error "LoongArch64 system-call layer built for another architecture"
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
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_LOONGARCH_TRASH "\n\t" \
	"ori $t0, $zero, 0x5a5\n\tori $t1, $zero, 0x5a5\n\tori $t2, $zero, 0x5a5\n\t" \
	"ori $t3, $zero, 0x5a5\n\tori $t4, $zero, 0x5a5\n\tori $t5, $zero, 0x5a5\n\t" \
	"ori $t6, $zero, 0x5a5\n\tori $t7, $zero, 0x5a5\n\tori $t8, $zero, 0x5a5"
#else
#define CONSOLE_LOONGARCH_TRASH ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long a7 asm("$a7") = nr;
	register long a0 asm("$a0") = a;
	register long a1 asm("$a1") = b;
	register long a2 asm("$a2") = c;
	asm volatile("syscall 0" CONSOLE_LOONGARCH_TRASH
		     : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2)
		     : "$t0", "$t1", "$t2", "$t3", "$t4", "$t5", "$t6", "$t7", "$t8",
		       "memory");
	return a0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long a7 asm("$a7") = nr;
	register long a0 asm("$a0") = a;
	register long a1 asm("$a1") = b;
	register long a2 asm("$a2") = c;
	register long a3 asm("$a3") = d;
	register long a4 asm("$a4") = e;
	register long a5 asm("$a5") = f;
	asm volatile("syscall 0" CONSOLE_LOONGARCH_TRASH
		     : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2), "r"(a3), "r"(a4), "r"(a5)
		     : "$t0", "$t1", "$t2", "$t3", "$t4", "$t5", "$t6", "$t7", "$t8",
		       "memory");
	return a0;
}

} // namespace console::sys
