// SPDX-License-Identifier: MIT
#include "runtime.hpp"

extern "C" {

// The canary, where the compiler reads it from a global; the start-up sets
// it, and the TCB's copy where the ABI keeps one there.
unsigned long __stack_chk_guard;

// A protected function found its canary overwritten: its frame is not to be
// trusted, so the process ends at once, by SIGABRT.
[[noreturn]] void __stack_chk_fail()
{
	__console_die("*** stack smashing detected ***: terminated\n");
}

// What PIC code calls on i386 and 32-bit PowerPC.
[[noreturn, gnu::alias("__stack_chk_fail")]] void __stack_chk_fail_local();
}
