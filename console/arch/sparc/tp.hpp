// SPDX-License-Identifier: MIT
// SPARC thread pointer, TLS variant II: %g7, which user code sets, points at
// the TCB where the TLS block ends; its first word points to itself, its
// word at 0x28 is the canary.
#pragma once

// The start-up keeps the auxiliary vector, where the vDSO is found.
#define CONSOLE_AUXV

namespace console::tp {

constexpr bool above = false;
constexpr long gap = 0, bias = 0, below = 0, tcb = 8 * sizeof(long);
constexpr long guard = 5 * sizeof(long);

inline void set(void *tp)
{
	asm volatile("mov %0, %%g7" : : "r"(tp) : "memory");
}

} // namespace console::tp
