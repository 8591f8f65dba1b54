// SPDX-License-Identifier: MIT
// x86 system-call entry. x86_64: syscall, number in rax, arguments in rdi,
// rsi, rdx; the kernel clobbers rcx and r11. i386: a call of the vDSO's
// __kernel_vsyscall, or of int $0x80 and ret where the kernel maps none;
// number in eax, arguments in ebx, ecx, edx (ebp would be the sixth); every
// register but eax survives, flags aside.
#pragma once

namespace console::sys {

#if defined(__x86_64__) && defined(__LP64__)
enum : long { nr_read = 0, nr_write = 1, nr_exit = 60, nr_exit_group = 231 };
enum : long { nr_brk = 12, nr_getpid = 39, nr_kill = 62 };
enum : long { nr_mmap = 9, nr_munmap = 11, nr_mremap = 25, nr_madvise = 28, nr_getrandom = 318 };
constexpr long map_anonymous = 0x20;

inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	long r;
	register long r10 asm("r10") = d;
	register long r8 asm("r8") = e;
	register long r9 asm("r9") = f;
	asm volatile("syscall" : "=a"(r) : "a"(nr), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
		     : "rcx", "r11", "memory");
	return r;
}

inline long call3(long nr, long a, long b, long c)
{
	long r;
	asm volatile("syscall" : "=a"(r) : "a"(nr), "D"(a), "S"(b), "d"(c)
		     : "rcx", "r11", "memory");
	return r;
}
#elif defined(__i386__)
enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 252 };
enum : long { nr_brk = 45, nr_getpid = 20, nr_kill = 37 };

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
#else
#error "x86 system-call layer: unsupported ABI"
#endif

} // namespace console::sys
