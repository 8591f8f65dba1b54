// SPDX-License-Identifier: MIT
// MIPS system-call entry, o32 and n64: number in v0, arguments in a0, a1, a2;
// result in v0, a positive errno when the kernel sets a3. The kernel may
// clobber at, v1, $8-$15 (temporaries, or a4-a7 on n64), t8, t9, hi and lo.
// o32 also reads arguments 5 to 8 from 16(sp) on, which the caller's own
// frame always keeps mapped.
#pragma once

#if !defined(__mips__) || (_MIPS_SIM != _ABIO32 && _MIPS_SIM != _ABI64)
#error "MIPS system-call layer built for another architecture"
#endif

namespace console::sys {

#if _MIPS_SIM == _ABIO32
enum : long { nr_read = 4003, nr_write = 4004, nr_exit_group = 4246 };
#else
enum : long { nr_read = 5000, nr_write = 5001, nr_exit_group = 5205 };
#endif

#define CONSOLE_MIPS_CLOBBERS "$1", "$3", "$8", "$9", "$10", "$11", "$12", \
	"$13", "$14", "$15", "$24", "$25", "hi", "lo", "memory"

inline long call1(long nr, long a)
{
	register long v0 asm("$2") = nr;
	register long a0 asm("$4") = a;
	register long a3 asm("$7");
	asm volatile("syscall" : "+r"(v0), "=r"(a3) : "r"(a0) : CONSOLE_MIPS_CLOBBERS);
	return a3 ? -v0 : v0;
}

inline long call3(long nr, long a, long b, long c)
{
	register long v0 asm("$2") = nr;
	register long a0 asm("$4") = a;
	register long a1 asm("$5") = b;
	register long a2 asm("$6") = c;
	register long a3 asm("$7");
	asm volatile("syscall" : "+r"(v0), "=r"(a3) : "r"(a0), "r"(a1), "r"(a2)
		     : CONSOLE_MIPS_CLOBBERS);
	return a3 ? -v0 : v0;
}

} // namespace console::sys
