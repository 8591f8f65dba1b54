// SPDX-License-Identifier: MIT
// The floating-point environment on PA-RISC: the status register (fr0's
// high word), its flags at bit 27, trap enables in the low five bits (both
// glibc's values), rounding mode at bit 9; glibc's fenv_t holds it and the
// seven exception registers after it.
#pragma once
#include "../fenv-field.hpp"

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_ONE_REGISTER 1
#define CONSOLE_FENV_ENV 1

namespace __console::fenv {

enum : int { inexact = 1, underflow = 2, overflow = 4, divbyzero = 8, invalid = 16, all = 31 };
enum : int { nearest = 0, towardzero = 0x200, upward = 0x400, downward = 0x600 };
using except_t = unsigned;
using word = unsigned;
struct env {
	unsigned status, exception[7];
};

// fr0 and the exception registers, as fstd stores them (the short
// displacements reach 15 bytes: the address moves on instead).
inline void save(env &e)
{
	env *p = &e;
	__asm__ volatile("fstd,ma %%fr0,8(%1)\n\tfstd,ma %%fr1,8(%1)\n\tfstd,ma %%fr2,8(%1)\n\tfstd,ma %%fr3,8(%1)"
		: "=m"(e), "+r"(p));
}
inline void load(const env &e)
{
	const env *p = &e;
	__asm__ volatile("fldd,ma 8(%0),%%fr0\n\tfldd,ma 8(%0),%%fr1\n\tfldd,ma 8(%0),%%fr2\n\tfldd,ma 8(%0),%%fr3"
		: "+r"(p) : "m"(e));
}
inline word status()
{
	unsigned long long s;
	__asm__ volatile("fstd %%fr0,0(%1)" : "=m"(s) : "r"(&s));
	return static_cast<word>(s >> 32);
}
inline void set_status(word w)
{
	unsigned long long s;
	__asm__ volatile("fstd %%fr0,0(%1)" : "=m"(s) : "r"(&s));
	s = (s & 0xffffffffull) | static_cast<unsigned long long>(w) << 32;
	__asm__ volatile("fldd 0(%0),%%fr0" : : "r"(&s), "m"(s));
}

constexpr int flag_shift = 27, cause_shift = none, trap_shift = 0;
constexpr word round_mask = downward, round_shift = 0, dfl_clear = 0;
constexpr bool by_operations = true;

}

#include "../fenv-word.hpp"

namespace __console::fenv {

inline void load_default(bool traps) { set_status(defaults(status(), traps)); }

}
