// SPDX-License-Identifier: MIT
// The floating-point environment on m68k: FPSR's accrued-exception byte
// (glibc's values are its bits), FPCR's exception enables (six bits up, and
// INEX1 with inexact) and rounding mode at bit 4; fenv_t is fmovem's block
// of FPCR, FPSR and FPIAR.
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_FIELDS 1
#define CONSOLE_FENV_ENV 1

namespace __console::fenv {

enum : int { inexact = 8, divbyzero = 16, underflow = 32, overflow = 64, invalid = 128, all = 248 };
enum : int { nearest = 0, towardzero = 16, downward = 32, upward = 48 };
using except_t = unsigned;
using word = unsigned;
struct env {
	unsigned fpcr, fpsr, fpiar;
};

inline word status()
{
	word w;
	__asm__ volatile("fmove.l %%fpsr,%0" : "=dm"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("fmove.l %0,%%fpsr" : : "dm"(w)); }
inline word control()
{
	word w;
	__asm__ volatile("fmove.l %%fpcr,%0" : "=dm"(w));
	return w;
}
inline void set_control(word w) { __asm__ volatile("fmove.l %0,%%fpcr" : : "dm"(w)); }

constexpr word flag_bits(int f) { return static_cast<word>(f & all); }
constexpr int flags_of(word w) { return static_cast<int>(w & all); }
constexpr word cause_bits(int) { return 0; }
constexpr word trap_bits(int t) { return static_cast<word>(t & all) << 6 | (t & inexact ? 0x100 : 0); }
constexpr int traps_of(word w) { return static_cast<int>(w >> 6 & all); }
// And the exception status byte.
constexpr word round_mask = 0x30, round_shift = 0, dfl_clear = 0xff00;
constexpr bool by_operations = true;

}

#include "../fenv-word.hpp"

namespace __console::fenv {

inline void save(env &e) { __asm__ volatile("fmovem.l %%fpcr/%%fpsr/%%fpiar,%0" : "=m"(e)); }
inline void load(const env &e) { __asm__ volatile("fmovem.l %0,%%fpcr/%%fpsr/%%fpiar" : : "m"(e)); }
// The precision as it was.
inline void load_default(bool traps)
{
	set_control((control() & 0xc0) | (traps ? trap_bits(all) : 0));
	set_status(defaults(status(), false));
}

}
