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
enum : long { nr_openat = 275, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 349, nr_fcntl = 202, nr_ppoll = 414 };
enum : long { nr_pipe2 = 313, nr_dup = 41, nr_dup3 = 312, nr_unlinkat = 281, nr_renameat2 = 337, nr_getcwd = 110 };
enum : long { nr_mkdirat = 276, nr_faccessat = 287, nr_linkat = 283, nr_symlinkat = 284, nr_readlinkat = 285, nr_chdir = 12 };
enum : long { nr_fchmodat = 286, nr_truncate = 199, nr_ftruncate = 200, nr_getdents64 = 201, nr_uname = 59, nr_sched_getaffinity = 212 };
enum : long { o_largefile = 0x800, o_creat = 0x100, o_tmpfile = 0x800000 };
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x40245410, e_overflow = 72 };
enum : long { o_excl = 0x400, o_trunc = 0x200, o_append = 0x8, o_cloexec = 0x200000, o_directory = 0x1000 };
enum : long { nr_clock_gettime = 256, nr_clock_getres = 257, nr_clock_nanosleep = 258 };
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
