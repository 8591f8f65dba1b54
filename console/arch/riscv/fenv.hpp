// SPDX-License-Identifier: MIT
// The floating-point environment on RISC-V: fcsr, its flags (fflags) and
// rounding mode (frm, five bits up). The unit has no traps: glibc's
// feenableexcept refuses any; its fesetround gives back a mode it refuses.
#pragma once
#include "../fenv-field.hpp"

#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_CHECKED 1
#define CONSOLE_FENV_BAD_ROUND 1
#define CONSOLE_FENV_ONE_REGISTER 1

namespace __console::fenv {

enum : int { inexact = 1, underflow = 2, overflow = 4, divbyzero = 8, invalid = 16, all = 31 };
enum : int { nearest = 0, towardzero = 1, downward = 2, upward = 3 };
using except_t = unsigned;
using word = unsigned;

inline word status()
{
	word w;
	__asm__ volatile("frcsr %0" : "=r"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("fscsr %0" : : "r"(w)); }

constexpr int flag_shift = 0, cause_shift = none, trap_shift = none;
constexpr word round_mask = 3 << 5, round_shift = 5, dfl_clear = 7 << 5;
constexpr bool by_operations = false;

}

#include "../fenv-word.hpp"
