// SPDX-License-Identifier: MIT
// x86 thread pointer, TLS variant II: the TLS block ends where it points, at
// the TCB, whose first word points to itself and whose word at 0x28
// (x86_64) or 0x14 (i386) is the stack protector's canary. x86_64 sets %fs's
// base with arch_prctl; i386 has the kernel make a GDT entry of it with
// set_thread_area, then loads that entry's selector into %gs.
#pragma once

// The start-up keeps the auxiliary vector, where the vDSO is found.
#define CONSOLE_AUXV

#include "sys.hpp"

namespace console::tp {

constexpr bool above = false;
constexpr long gap = 0, bias = 0, below = 0, tcb = 8 * sizeof(long);
constexpr long guard = 5 * sizeof(long);

#if defined(__x86_64__)
inline void set(void *tp)
{
	sys::call3(158, 0x1002, reinterpret_cast<long>(tp), 0);	// arch_prctl, ARCH_SET_FS
}
#else
inline void set(void *tp)
{
	// struct user_desc: any free entry, base tp, a 4 GiB limit in pages,
	// 32-bit, usable.
	unsigned d[4] = {~0u, static_cast<unsigned>(reinterpret_cast<long>(tp)), 0xfffff, 0x51};
	sys::call3(243, reinterpret_cast<long>(d), 0, 0);	// set_thread_area
	asm volatile("movw %w0, %%gs" : : "r"(d[0] * 8 + 3));
}
#endif

} // namespace console::tp
