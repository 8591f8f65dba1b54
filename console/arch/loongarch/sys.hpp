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
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_lseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 73 };
enum : long { nr_pipe2 = 59, nr_dup = 23, nr_dup3 = 24, nr_unlinkat = 35, nr_renameat2 = 276, nr_getcwd = 17 };
enum : long { nr_mkdirat = 34, nr_faccessat = 48, nr_linkat = 37, nr_symlinkat = 36, nr_readlinkat = 78, nr_chdir = 49 };
enum : long { nr_fchmodat = 53, nr_truncate = 45, nr_ftruncate = 46, nr_getdents64 = 61, nr_uname = 160, nr_sched_getaffinity = 123 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x5401, e_overflow = 75 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x10000 };
enum : long { nr_clock_gettime = 113, nr_clock_getres = 114, nr_clock_nanosleep = 115 };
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
