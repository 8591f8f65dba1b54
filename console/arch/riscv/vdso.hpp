// SPDX-License-Identifier: MIT
// The names of the vDSO's clock functions on this family, its prefix and
// the symbol version that the kernel gives them; where undefined, the
// system call alone.
#pragma once

// RV32's has no clocks: its time_t is 64-bit, and the vDSO has no
// clock_gettime64.
#if __riscv_xlen == 64
#define CONSOLE_VDSO_PREFIX "__vdso_"
#define CONSOLE_VDSO_VERSION "LINUX_4.15"
#endif
