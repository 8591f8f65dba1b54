// SPDX-License-Identifier: MIT
// The floating-point environment on POWER: FPSCR, as glibc's fenv_t holds
// it (the low word of a double, mffs's). glibc's values are its bits:
// flags at 25-29 (invalid is the summary of its causes, raised by the
// software cause), trap enables at 3-7, rounding mode in the low two; and
// the kernel takes a trap only once prctl(PR_SET_FPEXC) says so.
#pragma once
#include "sys.hpp"

// glibc has feenableexcept, fedisableexcept and fegetexcept here, and its
// environments are objects: __fe_dfl_env, __fe_enabled_env, __fe_nonieee_env.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_FIELDS 1
#define CONSOLE_FENV_OBJECTS 1
#define CONSOLE_FENV_ENV 1

extern "C" const double __fe_dfl_env, __fe_enabled_env;

namespace __console::fenv {

enum : int { inexact = 1 << 25, divbyzero = 1 << 26, underflow = 1 << 27, overflow = 1 << 28 };
enum : int { invalid = 1 << 29, all = 0x3e000000 };
enum : int { nearest = 0, towardzero = 1, upward = 2, downward = 3 };
using except_t = unsigned;
using word = unsigned;
using env = double;

// VXSNAN, VXISI, VXIDI, VXZDZ, VXIMZ, VXVC, VXSOFT, VXSQRT, VXCVI.
constexpr word causes = 0x01f80700, soft = 1 << 10;

inline env fpscr()
{
	env e;
	__asm__ volatile("mffs %0" : "=f"(e));
	return e;
}
inline void set_fpscr(env e) { __asm__ volatile("mtfsf 0xff, %0" : : "f"(e)); }
inline word status() { return static_cast<word>(__builtin_bit_cast(unsigned long long, fpscr())); }
inline void set_status(word w)
{
	unsigned long long b = __builtin_bit_cast(unsigned long long, fpscr());
	set_fpscr(__builtin_bit_cast(env, (b & ~0xffffffffull) | w));
}
inline word control() { return status(); }

// The enables to the register, and the kernel told where traps are
// now on or off.
inline void set_control(word w)
{
	word old = status();
	set_status(w);
	if ((old & 0xf8) == 0 && (w & 0xf8) != 0)
		console::sys::call3(171, 12, 3, 0);	// prctl(PR_SET_FPEXC, PR_FP_EXC_PRECISE)
	else if ((old & 0xf8) != 0 && (w & 0xf8) == 0)
		console::sys::call3(171, 12, 0, 0);	// PR_FP_EXC_DISABLED
}

constexpr word flag_bits(int f)
{
	return static_cast<word>(f & all & ~invalid) | (f & invalid ? soft : 0);
}
constexpr int flags_of(word w) { return static_cast<int>(w & all); }
constexpr word cause_bits(int f) { return f & invalid ? causes : 0; }
constexpr word trap_bits(int t) { return static_cast<word>(t & all) >> 22; }
constexpr int traps_of(word w) { return static_cast<int>(w << 22 & all); }
// And the summaries and non-IEEE mode.
constexpr word round_mask = 3, round_shift = 0, dfl_clear = causes | 0x80000004u;
constexpr bool by_operations = false;

inline const env *dfl() { return &__fe_dfl_env; }
inline const env *nomask() { return &__fe_enabled_env; }

}

#include "../fenv-word.hpp"

namespace __console::fenv {

inline void save(env &e) { e = fpscr(); }
inline void load(const env &e) { set_control(static_cast<word>(__builtin_bit_cast(unsigned long long, e))); }
inline void load_default(bool traps) { set_control(defaults(status(), traps)); }

}
