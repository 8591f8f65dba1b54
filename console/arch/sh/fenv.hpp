// SPDX-License-Identifier: MIT
// The floating-point environment on SH-4: FPSCR, its flags at bit 2, trap
// enables five bits up and causes ten up, and two rounding modes (to
// nearest, toward zero) in the low two bits.
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_RAISE 1

namespace __console::fenv {

enum : int { inexact = 4, underflow = 8, overflow = 16, divbyzero = 32, invalid = 64, all = 124 };
enum : int { nearest = 0, towardzero = 1 };
using except_t = unsigned short;
using word = unsigned;
struct env {
	unsigned fpscr;
};

inline word status()
{
	word w;
	__asm__ volatile("sts fpscr,%0" : "=r"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("lds %0,fpscr" : : "r"(w)); }
inline word control() { return status(); }
inline void set_control(word w) { set_status(w); }

constexpr word flag_bits(int f) { return static_cast<word>(f & all); }
constexpr int flags_of(word w) { return static_cast<int>(w & all); }
constexpr word cause_bits(int f) { return static_cast<word>(f & all) << 10; }
constexpr word trap_bits(int t) { return static_cast<word>(t & all) << 5; }
constexpr int traps_of(word w) { return static_cast<int>(w >> 5 & all); }
constexpr word round_mask = 3;
constexpr word round_bits(int r) { return static_cast<word>(r); }
constexpr int round_of(word w) { return static_cast<int>(w & round_mask); }
inline bool valid(int r) { return r == nearest || r == towardzero; }
inline int bad_round(int) { return 1; }

constexpr bool unit() { return true; }
constexpr bool by_operations = false;

inline const env *dfl() { return reinterpret_cast<const env *>(-1L); }
inline const env *nomask() { return reinterpret_cast<const env *>(-2L); }

}

#include "../fenv-word.hpp"

namespace __console::fenv {

// Flag and cause, as on MIPS.
inline void raise(int f) { change(0, f), set_status(status() | cause_bits(f)); }

inline void save(env &e) { e.fpscr = status(); }
inline void load(const env &e) { set_status(e.fpscr); }
// Precision, transfer size and bank as they were.
inline void load_default(bool traps) { set_status(defaults(status(), traps)); }

}
