// SPDX-License-Identifier: MIT
// ARM thread pointer, TLS variant I: an 8-byte TCB, then the TLS block. Only
// the kernel sets it (set_tls), and code reads it through __aeabi_read_tp.
// The canary is global.
#pragma once

// The start-up keeps the auxiliary vector, where the vDSO is found.
#define CONSOLE_AUXV

#include "sys.hpp"

// A static link keeps general-dynamic TLS calls here (armel's libraries):
// the runtime has __tls_get_addr, and the start-up keeps the block for it.
// dtv_bias: the offsets' bias in the GOT (glibc's TLS_DTV_OFFSET).
#define CONSOLE_TLS_GET_ADDR

namespace console::tp {

constexpr unsigned long dtv_bias = 0;

constexpr bool above = true;
constexpr long gap = 8, bias = 0, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
	sys::call3(0xf0005, reinterpret_cast<long>(tp), 0, 0);	// __ARM_NR_set_tls
}

} // namespace console::tp
