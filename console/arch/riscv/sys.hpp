// SPDX-License-Identifier: MIT
// RISC-V system-call entry, RV32 and RV64: number in a7, arguments in
// a0-a5, result in a0; the kernel preserves every other register.
#pragma once

#include "../generic.hpp"

#ifndef __riscv
#error "RISC-V system-call layer built for another architecture"
#endif

namespace console::sys {

// RV32 has only the 64-bit time calls, which glibc's time_t there matches.
enum : long {
	nr_clock_gettime = __riscv_xlen == 32 ? 403 : 113,
	nr_clock_getres = __riscv_xlen == 32 ? 406 : 114,
	nr_clock_nanosleep = __riscv_xlen == 32 ? 407 : 115
};
// What differs from the generic table's 64-bit ABIs on a 32-bit one: the
// 64-bit calls (_llseek, the _time64 ones), statfs64's size argument and
// open's O_LARGEFILE. A group stays whole, one enum.
#if __riscv_xlen == 32
// RV32 has llseek alone, under RV64's number for lseek; its C library's
// off_t and time_t are 64-bit, so lseek is lseek64.
#define CONSOLE_SYS_OFF64 1
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_llseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 414 };
enum : long { nr_getegid = 177, nr_utimensat = 412, nr_faccessat2 = 439 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 71 };
enum : long { o_largefile = 0x8000, o_creat = 0x40, o_tmpfile = 0x400000 };
#else
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_lseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 73 };
enum : long { nr_getegid = 177, nr_utimensat = 88, nr_faccessat2 = 439 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 71 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
#endif
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
// On RV32 nr_mmap is mmap2, its offset in 4096-byte units: there is no mmap.
enum : long { map_anonymous = 0x20, madv_dontneed = 4 };
enum : long { map_shift = __riscv_xlen == 32 ? 12 : 0 };

inline long call3(long nr, long a, long b, long c)
{
	register long a7 asm("a7") = nr;
	register long a0 asm("a0") = a;
	register long a1 asm("a1") = b;
	register long a2 asm("a2") = c;
	asm volatile("ecall" : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2) : "memory");
	return a0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long a7 asm("a7") = nr;
	register long a0 asm("a0") = a;
	register long a1 asm("a1") = b;
	register long a2 asm("a2") = c;
	register long a3 asm("a3") = d;
	register long a4 asm("a4") = e;
	register long a5 asm("a5") = f;
	asm volatile("ecall" : "+r"(a0)
		     : "r"(a7), "r"(a1), "r"(a2), "r"(a3), "r"(a4), "r"(a5) : "memory");
	return a0;
}

} // namespace console::sys
