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
#ifdef __powerpc64__
enum : long { nr_openat = 286, nr_close = 6, nr_ioctl = 54, nr_lseek = 19 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 383, nr_fcntl = 55, nr_ppoll = 281 };
enum : long { nr_pipe2 = 317, nr_dup = 41, nr_dup3 = 316, nr_unlinkat = 292, nr_renameat2 = 357, nr_getcwd = 182 };
enum : long { nr_mkdirat = 287, nr_faccessat = 298, nr_linkat = 294, nr_symlinkat = 295, nr_readlinkat = 296, nr_chdir = 12 };
enum : long { nr_fchmodat = 297, nr_truncate = 92, nr_ftruncate = 93, nr_getdents64 = 202, nr_uname = 122, nr_sched_getaffinity = 223 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x4000 };
#else
enum : long { nr_openat = 286, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 383, nr_fcntl = 204, nr_ppoll = 414 };
enum : long { nr_pipe2 = 317, nr_dup = 41, nr_dup3 = 316, nr_unlinkat = 292, nr_renameat2 = 357, nr_getcwd = 182 };
enum : long { nr_mkdirat = 287, nr_faccessat = 298, nr_linkat = 294, nr_symlinkat = 295, nr_readlinkat = 296, nr_chdir = 12 };
enum : long { nr_fchmodat = 297, nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 202, nr_uname = 122, nr_sched_getaffinity = 223 };
enum : long { o_largefile = 0x10000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x4000 };
#endif
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x402c7413, e_overflow = 75 };
enum : long { nr_clock_gettime = 246, nr_clock_getres = 247, nr_clock_nanosleep = 248 };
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
