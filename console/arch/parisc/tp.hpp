// SPDX-License-Identifier: MIT
// PA-RISC thread pointer, TLS variant I: cr27, which code reads but only the
// kernel writes, through the gateway page's light-weight call at 0xe0,
// points to an 8-byte TCB, then the TLS block. The stack grows up: gcc has
// no stack protector here.
#pragma once

// A static link keeps general-dynamic TLS calls here: the runtime has
// __tls_get_addr, and the start-up keeps the block for it. dtv_bias: the
// offsets' bias in the GOT (glibc's TLS_DTV_OFFSET).
#define CONSOLE_TLS_GET_ADDR

namespace console::tp {

constexpr unsigned long dtv_bias = 0;

constexpr bool above = true;
constexpr long gap = 8, bias = 0, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
	register void *r26 asm("r26") = tp;
	asm volatile("ble 0xe0(%%sr2, %%r0)\n\t"
		     "nop"
		     : "+r"(r26) : : "r1", "r31", "memory");
}

} // namespace console::tp
