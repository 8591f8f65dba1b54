// SPDX-License-Identifier: MIT
// The floating-point environment on SPARC: FSR, its accrued exceptions
// (glibc's values are their bits) over the current ones, trap enables
// eighteen bits up, rounding mode in the top two bits of the low word.
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_ONE_REGISTER 1

namespace __console::fenv {

enum : int { inexact = 1 << 5, divbyzero = 1 << 6, underflow = 1 << 7, overflow = 1 << 8 };
enum : int { invalid = 1 << 9, all = 0x3e0 };
enum : int { nearest = 0, towardzero = 1 << 30, upward = -0x7fffffff - 1, downward = -0x40000000 };
using except_t = unsigned long;
using word = unsigned long;

inline word status()
{
	word w;
#ifdef __arch64__
	__asm__ volatile("stx %%fsr, %0" : "=m"(w));
#else
	__asm__ volatile("st %%fsr, %0" : "=m"(w));
#endif
	return w;
}
inline void set_status(word w)
{
#ifdef __arch64__
	__asm__ volatile("ldx %0, %%fsr" : : "m"(w));
#else
	__asm__ volatile("ld %0, %%fsr" : : "m"(w));
#endif
}

constexpr int flag_shift = 0, cause_shift = -5, trap_shift = 18;
constexpr word round_mask = 3ul << 30, round_shift = 0, dfl_clear = 0;
constexpr bool by_operations = true;

}

#include "../fenv-word.hpp"
