// SPDX-License-Identifier: MIT
// The floating-point environment on LoongArch: FCSR0, its trap enables in
// the low five bits, rounding mode at bit 8, flags at 16 (glibc's values
// are their bits) and causes at 24, cleared with their flags.
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_ONE_REGISTER 1

namespace __console::fenv {

enum : int { inexact = 0x10000, underflow = 0x20000, overflow = 0x40000, divbyzero = 0x80000 };
enum : int { invalid = 0x100000, all = 0x1f0000 };
enum : int { nearest = 0, towardzero = 0x100, upward = 0x200, downward = 0x300 };
using except_t = unsigned short;
using word = unsigned;

inline word status()
{
	word w;
	__asm__ volatile("movfcsr2gr %0, $fcsr0" : "=r"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("movgr2fcsr $fcsr0, %0" : : "r"(w)); }

constexpr int flag_shift = 0, cause_shift = 8, trap_shift = -16;
constexpr word round_mask = downward, round_shift = 0, dfl_clear = 0;
constexpr bool by_operations = true;

}

#include "../fenv-word.hpp"
