// SPDX-License-Identifier: MIT
// 64-bit PowerPC system-call entry: number in r0, arguments in r3, r4, r5;
// result in r3, a positive errno when the kernel sets cr0.SO. The kernel may
// clobber r0, r4-r12, cr0, ctr and xer.
#pragma once

#if !defined(__powerpc64__) || !defined(__LITTLE_ENDIAN__)
#error "ppc64el system-call layer built for another architecture"
#endif

namespace console::sys {

enum : long { nr_read = 3, nr_write = 4, nr_exit_group = 234 };

inline long call3(long nr, long a, long b, long c)
{
	register long r0 asm("r0") = nr;
	register long r3 asm("r3") = a;
	register long r4 asm("r4") = b;
	register long r5 asm("r5") = c;
	asm volatile("sc\n\t"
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
