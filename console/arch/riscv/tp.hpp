// SPDX-License-Identifier: MIT
// RISC-V thread pointer, TLS variant I: tp points at the TLS block itself.
// The canary is global.
#pragma once

// The start-up keeps the auxiliary vector, where the vDSO is found.
#define CONSOLE_AUXV

// A static link keeps general-dynamic TLS calls here: the runtime has
// __tls_get_addr, and the start-up keeps the block for it. dtv_bias: the
// offsets' bias in the GOT (glibc's TLS_DTV_OFFSET).
#define CONSOLE_TLS_GET_ADDR

namespace console::tp {

constexpr unsigned long dtv_bias = 0x800;

constexpr bool above = true;
constexpr long gap = 0, bias = 0, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
	asm volatile("mv tp, %0" : : "r"(tp) : "memory");
}

} // namespace console::tp
