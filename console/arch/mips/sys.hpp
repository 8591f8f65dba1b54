// SPDX-License-Identifier: MIT
// MIPS system-call entry, o32, n32 and n64, either byte order, r2 or r6:
// number in v0, arguments in a0, a1, a2; result in v0, a positive errno when
// the kernel sets a3. The kernel may clobber at, v1, $8-$15 (temporaries, or
// a4-a7 on n32 and n64), t8, t9, and hi and lo where they exist. o32 also
// reads arguments 5 to 8 from 16(sp) on, which the caller's own frame keeps
// mapped.
#pragma once

#ifndef __mips__
#error "MIPS system-call layer built for another architecture"
#endif

namespace console::sys {

#if _MIPS_SIM == _ABIO32
enum : long { nr_read = 4003, nr_write = 4004, nr_exit = 4001, nr_exit_group = 4246 };
enum : long { nr_brk = 4045, nr_getpid = 4020, nr_kill = 4037 };
#elif _MIPS_SIM == _ABIN32
enum : long { nr_read = 6000, nr_write = 6001, nr_exit = 6058, nr_exit_group = 6205 };
enum : long { nr_brk = 6012, nr_getpid = 6038, nr_kill = 6060 };
#elif _MIPS_SIM == _ABI64
enum : long { nr_read = 5000, nr_write = 5001, nr_exit = 5058, nr_exit_group = 5205 };
enum : long { nr_brk = 5012, nr_getpid = 5038, nr_kill = 5060 };
#else
#error "MIPS system-call layer: unknown ABI"
#endif

// Release 6 has no hi and lo.
#if __mips_isa_rev >= 6
#define CONSOLE_MIPS_HILO
#define CONSOLE_MIPS_TRASH_HILO ""
#else
#define CONSOLE_MIPS_HILO "hi", "lo",
#define CONSOLE_MIPS_TRASH_HILO "\n\tmthi $1\n\tmtlo $1"
#endif

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_MIPS_TRASH "\n\t.set push\n\t.set noat\n\t" \
	"li $1, 0x5a5a\n\tli $3, 0x5a5a\n\tli $8, 0x5a5a\n\tli $9, 0x5a5a\n\t" \
	"li $10, 0x5a5a\n\tli $11, 0x5a5a\n\tli $12, 0x5a5a\n\tli $13, 0x5a5a\n\t" \
	"li $14, 0x5a5a\n\tli $15, 0x5a5a\n\tli $24, 0x5a5a\n\tli $25, 0x5a5a" \
	CONSOLE_MIPS_TRASH_HILO "\n\t.set pop"
#else
#define CONSOLE_MIPS_TRASH ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long v0 asm("$2") = nr;
	register long a0 asm("$4") = a;
	register long a1 asm("$5") = b;
	register long a2 asm("$6") = c;
	register long a3 asm("$7");
	asm volatile("syscall" CONSOLE_MIPS_TRASH
		     : "+r"(v0), "=r"(a3) : "r"(a0), "r"(a1), "r"(a2)
		     : "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15",
		       "$24", "$25", CONSOLE_MIPS_HILO "memory");
	return a3 ? -v0 : v0;
}

} // namespace console::sys
