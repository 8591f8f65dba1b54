// SPDX-License-Identifier: MIT
// The floating-point environment on RISC-V: fcsr, its flags (fflags) and
// rounding mode (frm, five bits up). The unit has no traps: glibc's
// feenableexcept refuses any; its fesetround gives back a mode it refuses.
#pragma once

#define CONSOLE_FENV_TRAPS 1
// feenableexcept reads the enables back, refusing what the unit dropped.
#define CONSOLE_FENV_CHECKED 1

namespace __console::fenv {

enum : int { inexact = 1, underflow = 2, overflow = 4, divbyzero = 8, invalid = 16, all = 31 };
enum : int { nearest = 0, towardzero = 1, downward = 2, upward = 3 };
using except_t = unsigned;
using word = unsigned long;
using env = unsigned;

inline word status()
{
	word w;
	__asm__ volatile("frcsr %0" : "=r"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("fscsr %0" : : "r"(w)); }
inline word control() { return status(); }
inline void set_control(word w) { set_status(w); }

constexpr word flag_bits(int f) { return static_cast<word>(f & all); }
constexpr int flags_of(word w) { return static_cast<int>(w & all); }
constexpr word cause_bits(int) { return 0; }
constexpr word trap_bits(int) { return 0; }
constexpr int traps_of(word) { return 0; }
constexpr word round_mask = 7 << 5;
constexpr word round_bits(int r) { return static_cast<word>(r) << 5; }
constexpr int round_of(word w) { return static_cast<int>(w >> 5 & 7); }
inline bool valid(int r) { return (r & ~3) == 0; }
inline int bad_round(int r) { return r; }

constexpr bool unit() { return true; }
constexpr bool by_operations = false;

inline const env *dfl() { return reinterpret_cast<const env *>(-1L); }
inline const env *nomask() { return nullptr; }

}

#include "../fenv-word.hpp"

namespace __console::fenv {

inline void save(env &e) { e = static_cast<env>(status()); }
inline void load(const env &e) { set_status(e); }
inline void load_default(bool) { set_status(0); }

}
