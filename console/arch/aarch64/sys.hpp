// SPDX-License-Identifier: MIT
// aarch64 system-call entry, either byte order: number in x8, arguments in
// x0-x5, result in x0; the kernel preserves every other register.
#pragma once

#include "../generic.hpp"

#ifndef __aarch64__
#error "aarch64 system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_clock_gettime = 113, nr_clock_getres = 114, nr_clock_nanosleep = 115 };
// The generic table's groups that differ on a 32-bit ABI (RISC-V's) or in
// the family's flags, each whole.
enum : long { nr_openat = 56, nr_close = 57, nr_ioctl = 29, nr_lseek = 62 };
enum : long { nr_readv = 65, nr_writev = 66, nr_statx = 291, nr_fcntl = 25, nr_ppoll = 73 };
enum : long { nr_getegid = 177, nr_utimensat = 88, nr_faccessat2 = 439 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 71 };
// ARM's own open flags: O_NOFOLLOW and O_DIRECTORY.
enum : long { o_path = 0x200000, o_nofollow = 0x8000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x4000, o_cloexec = 0x80000 };
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

inline long call3(long nr, long a, long b, long c)
{
	register long x8 asm("x8") = nr;
	register long x0 asm("x0") = a;
	register long x1 asm("x1") = b;
	register long x2 asm("x2") = c;
	asm volatile("svc #0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2) : "memory");
	return x0;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long x8 asm("x8") = nr;
	register long x0 asm("x0") = a;
	register long x1 asm("x1") = b;
	register long x2 asm("x2") = c;
	register long x3 asm("x3") = d;
	register long x4 asm("x4") = e;
	register long x5 asm("x5") = f;
	asm volatile("svc #0" : "+r"(x0)
		     : "r"(x8), "r"(x1), "r"(x2), "r"(x3), "r"(x4), "r"(x5) : "memory");
	return x0;
}

} // namespace console::sys
