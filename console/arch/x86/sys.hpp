// SPDX-License-Identifier: MIT
// x86 system-call entry. x86_64: syscall, number in rax, arguments in rdi,
// rsi, rdx, r10, r8, r9; the kernel clobbers rcx and r11. i386: a call of
// the vDSO's __kernel_vsyscall, or of int $0x80 and ret where the kernel
// maps none; number in eax, arguments in ebx, ecx, edx, esi, edi, ebp; every
// register but eax survives, flags aside.
#pragma once

namespace console::sys {

#if defined(__x86_64__) && defined(__LP64__)
enum : long { nr_read = 0, nr_write = 1, nr_exit = 60, nr_exit_group = 231 };
enum : long { nr_brk = 12, nr_getpid = 39, nr_kill = 62 };
enum : long { nr_mmap = 9, nr_munmap = 11, nr_mremap = 25, nr_madvise = 28 };
enum : long { nr_getrandom = 318 };
enum : long { nr_clock_gettime = 228, nr_clock_getres = 229, nr_clock_nanosleep = 230 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
enum : long { nr_openat = 257, nr_close = 3, nr_ioctl = 16, nr_lseek = 8 };
enum : long { nr_readv = 19, nr_writev = 20, nr_statx = 332, nr_fcntl = 72, nr_ppoll = 271 };
enum : long { nr_pipe2 = 293, nr_dup = 32, nr_dup3 = 292, nr_unlinkat = 263 };
enum : long { nr_renameat2 = 316, nr_getcwd = 79 };
enum : long { nr_mkdirat = 258, nr_faccessat = 269, nr_linkat = 265, nr_symlinkat = 266 };
enum : long { nr_readlinkat = 267, nr_chdir = 80 };
enum : long { nr_fchmod = 91, nr_fchmodat = 268 };
enum : long { nr_truncate = 76, nr_ftruncate = 77, nr_getdents64 = 217 };
enum : long { nr_uname = 63, nr_sched_getaffinity = 204 };
enum : long { nr_getppid = 110, nr_getuid = 102, nr_geteuid = 107, nr_getgid = 104 };
enum : long { nr_getegid = 108, nr_utimensat = 280, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 17, nr_pwrite64 = 18, nr_statfs = 137, nr_fstatfs = 138 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 40 };
enum : long { nr_copy_file_range = 326, nr_prlimit64 = 302, nr_sysinfo = 99 };
enum : long { nr_umask = 95, nr_fsync = 74, nr_fdatasync = 75, nr_sync = 162 };
enum : long { nr_fchownat = 260, nr_fchown = 93, nr_getgroups = 115 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
enum : long { map_anonymous = 0x20, map_shift = 0, madv_dontneed = 4 };

inline long call3(long nr, long a, long b, long c)
{
	long r;
	asm volatile("syscall" : "=a"(r) : "a"(nr), "D"(a), "S"(b), "d"(c)
		     : "rcx", "r11", "memory");
	return r;
}

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long r10 asm("r10") = d;
	register long r8 asm("r8") = e;
	register long r9 asm("r9") = f;
	long r;
	asm volatile("syscall" : "=a"(r)
		     : "a"(nr), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
		     : "rcx", "r11", "memory");
	return r;
}
#elif defined(__i386__)
enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 252 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };
// nr_mmap is mmap2, its offset in 4096-byte units: 90 is old_mmap, which
// takes its arguments in memory.
enum : long { nr_mmap = 192, nr_munmap = 91, nr_mremap = 163, nr_madvise = 219 };
enum : long { nr_getrandom = 355 };
enum : long { nr_clock_gettime = 265, nr_clock_getres = 266, nr_clock_nanosleep = 267 };
enum : long { nr_clock_gettime64 = 403, nr_clock_getres64 = 406, nr_clock_nanosleep64 = 407 };
enum : long { nr_openat = 295, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 383, nr_fcntl = 221, nr_ppoll = 414 };
enum : long { nr_pipe2 = 331, nr_dup = 41, nr_dup3 = 330, nr_unlinkat = 301 };
enum : long { nr_renameat2 = 353, nr_getcwd = 183 };
enum : long { nr_mkdirat = 296, nr_faccessat = 307, nr_linkat = 303, nr_symlinkat = 304 };
enum : long { nr_readlinkat = 305, nr_chdir = 12 };
enum : long { nr_fchmod = 94, nr_fchmodat = 306 };
enum : long { nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 220 };
enum : long { nr_uname = 122, nr_sched_getaffinity = 242 };
enum : long { nr_getppid = 64, nr_getuid = 199, nr_geteuid = 201, nr_getgid = 200 };
enum : long { nr_getegid = 202, nr_utimensat = 412, nr_faccessat2 = 439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 180, nr_pwrite64 = 181, nr_statfs = 268, nr_fstatfs = 269 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 239 };
enum : long { nr_copy_file_range = 377, nr_prlimit64 = 340, nr_sysinfo = 116 };
enum : long { nr_umask = 60, nr_fsync = 118, nr_fdatasync = 148, nr_sync = 36 };
enum : long { nr_fchownat = 298, nr_fchown = 207, nr_getgroups = 205 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 95, e_nametoolong = 36 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_largefile = 0x8000, o_creat = 0x40, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
enum : long { map_anonymous = 0x20, map_shift = 12, madv_dontneed = 4 };

} // namespace console::sys

// The entry above: set by start.S before any system call in a program of
// its own, by a constructor of the hosted library's.
extern "C" [[gnu::visibility("hidden")]] void (*__console_vsys)();

namespace console::sys {

inline long call3(long nr, long a, long b, long c)
{
	long r;
	asm volatile("call *%[vsys]" : "=a"(r)
		     : "a"(nr), "b"(a), "c"(b), "d"(c), [vsys] "m"(__console_vsys)
		     : "memory", "cc");
	return r;
}

// The number and six arguments take every register but esp, ebp among them,
// which may be the frame pointer, and leave none for the entry's address: so
// the number, the sixth argument and the entry go in memory, reached through
// eax, and ebp is kept on the stack.
inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	long k[3] = {nr, f, reinterpret_cast<long>(__console_vsys)};
	long r;
	asm volatile("push %%ebp\n\t"
		     "mov 4(%%eax), %%ebp\n\t"
		     "push 8(%%eax)\n\t"
		     "mov (%%eax), %%eax\n\t"
		     "call *(%%esp)\n\t"
		     "add $4, %%esp\n\t"
		     "pop %%ebp"
		     : "=a"(r)
		     : "a"(k), "b"(a), "c"(b), "d"(c), "S"(d), "D"(e)
		     : "memory", "cc");
	return r;
}
#else
#error "x86 system-call layer: unsupported ABI"
#endif

} // namespace console::sys
