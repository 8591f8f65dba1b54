// SPDX-License-Identifier: MIT
// MIPS thread pointer, TLS variant I: it points 0x7000 past the TLS block's
// start. Only the kernel sets it (set_thread_area); code reads it with
// rdhwr $29, which the kernel emulates where the processor lacks it. The
// canary is global.
#pragma once

// The start-up keeps the auxiliary vector, where the vDSO is found.
#define CONSOLE_AUXV

#include "sys.hpp"

// A static link keeps general-dynamic TLS calls here: the runtime has
// __tls_get_addr, and the start-up keeps the block for it. dtv_bias: the
// offsets' bias in the GOT (glibc's TLS_DTV_OFFSET).
#define CONSOLE_TLS_GET_ADDR

namespace console::tp {

constexpr unsigned long dtv_bias = 0x8000;

constexpr bool above = true;
constexpr long gap = 0, bias = 0x7000, below = 0, tcb = 0, guard = 0;

inline void set(void *tp)
{
#if _MIPS_SIM == _ABIO32
	constexpr long nr = 4283;
#elif _MIPS_SIM == _ABIN32
	constexpr long nr = 6246;
#else
	constexpr long nr = 5242;
#endif
	sys::call3(nr, reinterpret_cast<long>(tp), 0, 0);	// set_thread_area
}

} // namespace console::tp
