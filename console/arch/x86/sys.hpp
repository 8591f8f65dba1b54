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
enum : long { nr_openat = 257, nr_close = 3, nr_ioctl = 16, nr_lseek = 8 };
enum : long { nr_readv = 19, nr_writev = 20, nr_statx = 332, nr_fcntl = 72, nr_ppoll = 271 };
enum : long { nr_pipe2 = 293, nr_dup = 32, nr_dup3 = 292, nr_unlinkat = 263, nr_renameat2 = 316, nr_getcwd = 79 };
enum : long { nr_mkdirat = 258, nr_faccessat = 269, nr_linkat = 265, nr_symlinkat = 266, nr_readlinkat = 267, nr_chdir = 80 };
enum : long { nr_fchmodat = 268, nr_truncate = 76, nr_ftruncate = 77, nr_getdents64 = 217, nr_uname = 63, nr_sched_getaffinity = 204 };
enum : long { o_largefile = 0, o_creat = 0x40, o_tmpfile = 0x400000 };
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x5401, e_overflow = 75 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x10000 };
enum : long { nr_clock_gettime = 228, nr_clock_getres = 229, nr_clock_nanosleep = 230 };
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
enum : long { nr_openat = 295, nr_close = 6, nr_ioctl = 54, nr_lseek = 19, nr_llseek = 140 };
enum : long { nr_readv = 145, nr_writev = 146, nr_statx = 383, nr_fcntl = 221, nr_ppoll = 414 };
enum : long { nr_pipe2 = 331, nr_dup = 41, nr_dup3 = 330, nr_unlinkat = 301, nr_renameat2 = 353, nr_getcwd = 183 };
enum : long { nr_mkdirat = 296, nr_faccessat = 307, nr_linkat = 303, nr_symlinkat = 304, nr_readlinkat = 305, nr_chdir = 12 };
enum : long { nr_fchmodat = 306, nr_truncate = 193, nr_ftruncate = 194, nr_getdents64 = 220, nr_uname = 122, nr_sched_getaffinity = 242 };
enum : long { o_largefile = 0x8000, o_creat = 0x40, o_tmpfile = 0x400000 };
// isatty's request, and the errno of a value past its C type.
enum : long { tcgets = 0x5401, e_overflow = 75 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400, o_cloexec = 0x80000, o_directory = 0x10000 };
enum : long { nr_clock_gettime = 265, nr_clock_getres = 266, nr_clock_nanosleep = 267 };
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
