// SPDX-License-Identifier: MIT
// The floating-point environment on SH-4: FPSCR, its flags at bit 2, trap
// enables five bits up and causes ten up (raised and cleared with their
// flags), and two rounding modes (to nearest, toward zero) in bit 0; the
// default environment keeps precision, transfer size and bank.
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_RAISE_CAUSES 1
#define CONSOLE_FENV_ONE_REGISTER 1

namespace __console::fenv {

enum : int { inexact = 4, underflow = 8, overflow = 16, divbyzero = 32, invalid = 64, all = 124 };
enum : int { nearest = 0, towardzero = 1 };
using except_t = unsigned short;
using word = unsigned;

inline word status()
{
	word w;
	__asm__ volatile("sts fpscr,%0" : "=r"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("lds %0,fpscr" : : "r"(w)); }

constexpr int flag_shift = 0, cause_shift = 10, trap_shift = 5;
constexpr word round_mask = 1, round_shift = 0, dfl_clear = 2;
constexpr bool by_operations = false;

}

#include "../fenv-word.hpp"
