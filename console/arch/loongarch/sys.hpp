// SPDX-License-Identifier: MIT
// LoongArch64 system-call entry: "syscall 0", number in a7, arguments in
// a0-a5; result in a0, -errno on failure. The kernel does not save the
// temporaries t0-t8 ($r12-$r20) on the way in and may hand them back
// changed; every other register comes back as it went in.
#pragma once

#include "../generic.hpp"

#ifndef __loongarch64
#error "LoongArch64 system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_clock_gettime = 113, nr_clock_getres = 114, nr_clock_nanosleep = 115 };
// The generic table's groups that differ on a 32-bit ABI (RISC-V's) or in
// the family's flags, each whole.
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_lseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 73 };
enum : long { nr_getegid = 177, nr_utimensat = 88, nr_faccessat2 = 439 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 71 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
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
