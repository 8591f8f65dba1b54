// SPDX-License-Identifier: MIT
// i386, hosted: the routines' way into the kernel. int $0x80 until this
// constructor, the first of the program's own, has taken the vDSO's entry
// from the C library; so a routine called even earlier still works, and a
// call pays nothing but the indirect call.
#ifdef __i386__
#include <sys/auxv.h>

#include "sys.hpp"

// In assembly: gcc at -O0 puts a GOT load even in a naked function, and
// that load would take eax, the call's number.
extern "C" [[gnu::visibility("hidden")]] void __console_int80();
asm(".pushsection .text.__console_int80, \"ax\", @progbits\n"
    "__console_int80:\n\tint $0x80\n\tret\n\t.popsection");

void (*__console_vsys)() = __console_int80;

[[gnu::constructor(101)]] static void find()
{
	if (unsigned long entry = getauxval(AT_SYSINFO))
		__console_vsys = reinterpret_cast<void (*)()>(entry);
}
#endif
