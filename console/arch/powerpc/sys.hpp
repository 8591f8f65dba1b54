// SPDX-License-Identifier: MIT
// PowerPC system-call entry, 32- and 64-bit, either byte order: number in
// r0, arguments in r3, r4, r5; result in r3, a positive errno when the
// kernel sets cr0.SO. The kernel may clobber r0, r4-r12, cr0, ctr and xer.
#pragma once

#ifndef __powerpc__
#error "PowerPC system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit = 1, nr_exit_group = 234 };

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_PPC_TRASH "li 0, 0x5a5a\n\tli 6, 0x5a5a\n\tli 7, 0x5a5a\n\t" \
	"li 8, 0x5a5a\n\tli 9, 0x5a5a\n\tli 10, 0x5a5a\n\tli 11, 0x5a5a\n\t" \
	"li 12, 0x5a5a\n\tmtctr 12\n\t"
#else
#define CONSOLE_PPC_TRASH ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long r0 asm("r0") = nr;
	register long r3 asm("r3") = a;
	register long r4 asm("r4") = b;
	register long r5 asm("r5") = c;
	asm volatile("sc\n\t"
		     CONSOLE_PPC_TRASH
		     "bns+ 1f\n\t"
		     "neg %0, %0\n"
		     "1:"
		     : "+r"(r3), "+r"(r0), "+r"(r4), "+r"(r5)
		     :
		     : "r6", "r7", "r8", "r9", "r10", "r11", "r12",
		       "cr0", "ctr", "xer", "memory");
	return r3;
}

inline long call1(long nr, long a)
{
	return call3(nr, a, 0, 0);
}

} // namespace console::sys
