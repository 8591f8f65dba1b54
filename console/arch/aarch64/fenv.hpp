// SPDX-License-Identifier: MIT
// The floating-point environment on AArch64: FPSR's flags, and FPCR's trap
// enables (eight bits up) and rounding mode, glibc's fenv_t holding both.
#pragma once
#include "../fenv-field.hpp"

// glibc has feenableexcept, fedisableexcept and fegetexcept here, and reads
// the enables back, refusing what the unit dropped.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_CHECKED 1
#define CONSOLE_FENV_ENV 1

namespace __console::fenv {

enum : int { invalid = 1, divbyzero = 2, overflow = 4, underflow = 8, inexact = 16, all = 31 };
enum : int { nearest = 0, upward = 0x400000, downward = 0x800000, towardzero = 0xc00000 };
using except_t = unsigned;
using word = unsigned long;
struct env {
	unsigned fpcr, fpsr;
};

inline word status()
{
	word w;
	__asm__ volatile("mrs %0, fpsr" : "=r"(w));
	return w;
}
inline void set_status(word w) { __asm__ volatile("msr fpsr, %0" : : "r"(w)); }
inline word control()
{
	word w;
	__asm__ volatile("mrs %0, fpcr" : "=r"(w));
	return w;
}
inline void set_control(word w) { __asm__ volatile("msr fpcr, %0" : : "r"(w)); }

constexpr int flag_shift = 0, cause_shift = none, trap_shift = 8;
// And no flush to zero, default NaN or alternative half precision.
constexpr word round_mask = towardzero, round_shift = 0, dfl_clear = 0x7000000;
// glibc raises each exception by an operation that raises it.
constexpr bool by_operations = true;

}

#include "../fenv-word.hpp"

namespace __console::fenv {

// The control register's word of e.
inline word control_of(const env &e) { return e.fpcr; }
inline void save(env &e)
{
	e.fpcr = static_cast<unsigned>(control());
	e.fpsr = static_cast<unsigned>(status());
}
inline void load(const env &e)
{
	set_control(e.fpcr);
	set_status(e.fpsr);
}
inline void load_default(bool traps)
{
	set_control(defaults(control(), traps));
	set_status(defaults(status(), false));
}

}
