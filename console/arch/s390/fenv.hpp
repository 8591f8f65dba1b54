// SPDX-License-Identifier: MIT
// The floating-point environment on s390x: the FPC register, its trap
// masks in the top byte, flags in the next, the data-exception code (where
// a trapped exception leaves its flag) below, rounding mode at the bottom.
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_FIELDS 1
#define CONSOLE_FENV_ONE_REGISTER 1
#define CONSOLE_FENV_ENV 1

namespace __console::fenv {

enum : int { inexact = 0x08, underflow = 0x10, overflow = 0x20, divbyzero = 0x40, invalid = 0x80 };
enum : int { all = 0xf8 };
enum : int { nearest = 0, towardzero = 1, upward = 2, downward = 3 };
using except_t = unsigned;
using word = unsigned;
struct env {
	unsigned fpc;
	void *unused;
};

inline word status()
{
	word w;
	__asm__ volatile("efpc %0" : "=d"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("sfpc %0" : : "d"(w)); }

constexpr word flag_bits(int f) { return static_cast<word>(f & all) << 16; }
constexpr int flags_of(word w) { return static_cast<int>((w >> 16 | w >> 8) & all); }
constexpr word cause_bits(int f) { return static_cast<word>(f & all) << 8; }
constexpr word trap_bits(int t) { return static_cast<word>(t & all) << 24; }
constexpr int traps_of(word w) { return static_cast<int>(w >> 24 & all); }
// And the whole data-exception code.
constexpr word round_mask = 3, round_shift = 0, dfl_clear = 0xff00;
constexpr bool by_operations = true;

}

#include "../fenv-word.hpp"

namespace __console::fenv {

inline void save(env &e)
{
	e.fpc = status();
	e.unused = nullptr;
}
inline void load(const env &e) { set_status(e.fpc); }
inline void load_default(bool traps) { set_status(defaults(status(), traps)); }

}
