// SPDX-License-Identifier: MIT
// AArch64 thread pointer, TLS variant I: tpidr_el0, which user code may
// write, points to a 16-byte TCB, then the TLS block. The canary is global.
#pragma once

// libgcc asks for the processor's atomics with __getauxval: the start-up
// keeps the auxiliary vector for it.
#define CONSOLE_AUXV

namespace console::tp {

constexpr bool above = true;
constexpr long gap = 16, bias = 0, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
	asm volatile("msr tpidr_el0, %0" : : "r"(tp) : "memory");
}

} // namespace console::tp
