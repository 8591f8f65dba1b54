// SPDX-License-Identifier: MIT
// LoongArch thread pointer, TLS variant I: $tp points at the TLS block
// itself. The canary is global.
#pragma once

// The start-up keeps the auxiliary vector, where the vDSO is found.
#define CONSOLE_AUXV

namespace console::tp {

constexpr bool above = true;
constexpr long gap = 0, bias = 0, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
	asm volatile("move $tp, %0" : : "r"(tp) : "memory");
}

} // namespace console::tp
