// SPDX-License-Identifier: MIT
// The floating-point environment on Alpha, as glibc keeps it: flags and
// trap enables in the kernel's software completion control word (osf_
// getsysinfo and osf_setsysinfo, IEEE_FP_CONTROL), the enables sixteen
// bits below their flags; the rounding mode in FPCR's bits 58 and 59.
// fenv_t is both in one word, and glibc's special environments are words.
#pragma once
#include "sys.hpp"

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1

namespace __console::fenv {

enum : int { invalid = 1 << 17, divbyzero = 1 << 18, overflow = 1 << 19, underflow = 1 << 20 };
enum : int { inexact = 1 << 21, denormal = 1 << 22, all = 0x3f << 17 };
enum : int { towardzero = 0, downward = 1, nearest = 2, upward = 3 };
using except_t = unsigned long;
using env = unsigned long;
using word = unsigned long;

constexpr word round_shift = 58, swcr_mask = 0x3f7e, all_swcr = swcr_mask | all;

inline word swcr()
{
	word w = 0;
	console::sys::call3(256, 45, reinterpret_cast<long>(&w), 0);	// osf_getsysinfo(GSI_IEEE_FP_CONTROL)
	return w;
}
inline void set_swcr(word w) { console::sys::call3(257, 14, reinterpret_cast<long>(&w), 0); }
inline word fpcr()
{
	double d;
	__asm__ volatile("excb\n\tmf_fpcr %0\n\texcb" : "=f"(d));
	return __builtin_bit_cast(word, d);
}
inline void set_fpcr(word w)
{
	double d = __builtin_bit_cast(double, w);
	__asm__ volatile("excb\n\tmt_fpcr %0\n\texcb" : : "f"(d));
}

inline int raised() { return static_cast<int>(swcr() & all); }
inline void change(int clear, int set)
{
	set_swcr((swcr() & ~static_cast<word>(clear & all)) | static_cast<word>(set & all));
}
inline void raise(int f) { change(0, f); }

inline int round() { return static_cast<int>(fpcr() >> round_shift & 3); }
inline bool valid(int r) { return (r & ~3) == 0; }
inline int bad_round(int) { return 1; }
inline void set_round(int r)
{
	set_fpcr((fpcr() & ~(3ul << round_shift)) | static_cast<word>(r) << round_shift);
}

inline int traps() { return static_cast<int>(swcr() << 16 & all); }
inline bool set_traps(int t)
{
	set_swcr((swcr() & ~(static_cast<word>(all) >> 16)) | static_cast<word>(t & all) >> 16);
	return true;
}

constexpr bool unit() { return true; }
constexpr bool by_operations = false;

inline const env *dfl() { return reinterpret_cast<const env *>(0x8800000000000000ul); }
inline const env *nomask() { return reinterpret_cast<const env *>(0x880000000000003eul); }

inline void save(env &e) { e = (fpcr() & 3ul << round_shift) | (swcr() & all_swcr); }
inline void load(const env &e)
{
	set_fpcr((fpcr() & ~(3ul << round_shift)) | (e & 3ul << round_shift));
	set_swcr((swcr() & ~all_swcr) | (e & all_swcr));
}
// FE_DFL_ENV and FE_NOMASK_ENV are environments in their own right, as
// is glibc's FE_NONIEEE_ENV, which set() takes through load().
inline void load_default(bool traps) { load(reinterpret_cast<word>(traps ? nomask() : dfl())); }

}
