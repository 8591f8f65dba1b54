// SPDX-License-Identifier: MIT
// SuperH thread pointer, TLS variant I: gbr, which user code sets, points to
// an 8-byte TCB, then the TLS block. The canary is global.
#pragma once

namespace console::tp {

constexpr bool above = true;
constexpr long gap = 8, bias = 0, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
	asm volatile("ldc %0, gbr" : : "r"(tp) : "memory");
}

} // namespace console::tp
