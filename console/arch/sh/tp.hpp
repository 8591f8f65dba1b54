// SPDX-License-Identifier: MIT
// SuperH thread pointer, TLS variant I: gbr, which user code sets, points to
// an 8-byte TCB, then the TLS block. The canary is global.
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
	asm volatile("ldc %0, gbr" : : "r"(tp) : "memory");
}

} // namespace console::tp
