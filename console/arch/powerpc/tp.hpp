// SPDX-License-Identifier: MIT
// PowerPC thread pointer, TLS variant I: r13 (64-bit) or r2 (32-bit), which
// user code sets, points 0x7000 past the TLS block's start. The canary is
// in the TCB just below the block, at tp - 0x7010 (tp - 0x7008).
#pragma once

namespace console::tp {

constexpr bool above = true;
constexpr long gap = 0, bias = 0x7000, below = 16, tcb = 0;
constexpr long guard = -bias - 2 * static_cast<long>(sizeof(long));

inline void set(void *tp)
{
#ifdef __powerpc64__
	asm volatile("mr 13, %0" : : "r"(tp) : "memory");
#else
	asm volatile("mr 2, %0" : : "r"(tp) : "memory");
#endif
}

} // namespace console::tp
