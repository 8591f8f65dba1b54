// SPDX-License-Identifier: MIT
// Alpha thread pointer, TLS variant I: the processor's unique value, which
// PALcode sets (wruniq) and reads (rduniq), points to a 16-byte TCB, then the
// TLS block. gcc has no stack protector here.
#pragma once

namespace console::tp {

constexpr bool above = true;
constexpr long gap = 16, bias = 0, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
	register void *a0 asm("$16") = tp;
	asm volatile("call_pal 0x9f" : "+r"(a0) : : "memory");	// wruniq
}

} // namespace console::tp
