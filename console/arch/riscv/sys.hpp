// SPDX-License-Identifier: MIT
// RISC-V system-call entry, RV32 and RV64: number in a7, arguments in a0,
// a1, a2, result in a0; the kernel preserves every other register.
#pragma once

#ifndef __riscv
#error "RISC-V system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 63, nr_write = 64, nr_exit = 93, nr_exit_group = 94 };
enum : long { nr_brk = 214, nr_getpid = 172, nr_kill = 129 };

inline long call3(long nr, long a, long b, long c)
{
	register long a7 asm("a7") = nr;
	register long a0 asm("a0") = a;
	register long a1 asm("a1") = b;
	register long a2 asm("a2") = c;
	asm volatile("ecall" : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2) : "memory");
	return a0;
}

} // namespace console::sys
