// SPDX-License-Identifier: MIT
// i386, hosted: the routines' way into the kernel. int $0x80 until this
// constructor, the first of the program's own, has taken the vDSO's entry
// from the C library; so a routine called even earlier still works, and a
// call pays nothing but the indirect call.
#ifdef __i386__
#include <sys/auxv.h>

#include "sys.hpp"

[[gnu::naked]] static void int80()
{
	asm("int $0x80\n\tret");
}

void (*__console_vsys)() = int80;

[[gnu::constructor(101)]] static void find()
{
	if (unsigned long entry = getauxval(AT_SYSINFO))
		__console_vsys = reinterpret_cast<void (*)()>(entry);
}
#endif
