// SPDX-License-Identifier: MIT
// s390x thread pointer, TLS variant II: access registers a0 (high half) and
// a1 (low half), which user code sets, point at the TCB where the TLS block
// ends; its first word points to itself, its word at 0x28 is the canary.
#pragma once

// The start-up keeps the auxiliary vector, where the vDSO is found.
#define CONSOLE_AUXV

// A static link keeps general-dynamic TLS calls here, through
// __tls_get_offset (tls_get_offset.S): the start-up keeps the block for it.
#define CONSOLE_TLS_GET_ADDR

namespace console::tp {

constexpr unsigned long dtv_bias = 0;

constexpr bool above = false;
constexpr long gap = 0, bias = 0, below = 0, tcb = 8 * sizeof(long);
constexpr long guard = 5 * sizeof(long);

inline void set(void *tp)
{
	unsigned long v = reinterpret_cast<unsigned long>(tp);
	asm volatile("sar %%a1, %0\n\t"
		     "srlg %0, %0, 32\n\t"
		     "sar %%a0, %0"
		     : "+d"(v) : : "memory");
}

} // namespace console::tp
