// SPDX-License-Identifier: MIT
// The floating-point environment on 32-bit ARM: VFP's FPSCR, flags in its
// low bits, trap enables eight bits up, rounding mode at bit 22. As glibc,
// a soft-float build keeps it where the kernel's HWCAP_VFP says there is a
// VFP unit (its arithmetic raises none of the flags), and elsewhere fails
// each call but where there is nothing to do.
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1
// feenableexcept reads the enables back, refusing what the unit dropped.
#define CONSOLE_FENV_CHECKED 1

#ifdef __SOFTFP__
extern "C" bool __console_auxval(unsigned long type, unsigned long *v);
#endif

namespace __console::fenv {

enum : int { invalid = 1, divbyzero = 2, overflow = 4, underflow = 8, inexact = 16, all = 31 };
enum : int { nearest = 0, upward = 0x400000, downward = 0x800000, towardzero = 0xc00000 };
using except_t = unsigned;
using word = unsigned;
struct env {
	unsigned fpscr;
};

// vmrs and vmsr by their encodings, which an assembler for a soft-float
// build refuses by name.
#ifdef __thumb__
#define CONSOLE_VFP_INST ".inst.w "
#else
#define CONSOLE_VFP_INST ".inst "
#endif
inline word status()
{
	register word w __asm__("r0");
	__asm__ volatile(CONSOLE_VFP_INST "0xeef10a10" : "=r"(w));	// vmrs r0, fpscr
	return w;
}
inline void set_status(word w)
{
	register word r0 __asm__("r0") = w;
	__asm__ volatile(CONSOLE_VFP_INST "0xeee10a10" : : "r"(r0));	// vmsr fpscr, r0
}
#undef CONSOLE_VFP_INST
inline word control() { return status(); }
inline void set_control(word w) { set_status(w); }

constexpr word flag_bits(int f) { return static_cast<word>(f & all); }
constexpr int flags_of(word w) { return static_cast<int>(w & all); }
constexpr word cause_bits(int) { return 0; }
constexpr word trap_bits(int t) { return static_cast<word>(t & all) << 8; }
constexpr int traps_of(word w) { return static_cast<int>(w >> 8 & all); }
constexpr word round_mask = towardzero;
constexpr word round_bits(int r) { return static_cast<word>(r); }
constexpr int round_of(word w) { return static_cast<int>(w & round_mask); }
inline bool valid(int r) { return (r & ~towardzero) == 0; }
inline int bad_round(int) { return 1; }

// Whether there is a VFP unit: in a hard-float build, surely.
#ifdef __SOFTFP__
inline bool unit()
{
	unsigned long hwcap = 0;
	return __console_auxval(16, &hwcap) && (hwcap & 64);	// AT_HWCAP, HWCAP_VFP
}
// Soft float raises nothing: FE_INEXACT goes with overflow and underflow
// by hand.
constexpr bool by_operations = false;
#define CONSOLE_FENV_RAISE 1
#else
constexpr bool unit() { return true; }
constexpr bool by_operations = true;
#endif

inline const env *dfl() { return reinterpret_cast<const env *>(-1L); }
inline const env *nomask() { return reinterpret_cast<const env *>(-2L); }

}

#include "../fenv-word.hpp"

namespace __console::fenv {

#ifdef CONSOLE_FENV_RAISE
inline void raise(int f) { change(0, f & (overflow | underflow) ? f | inexact : f); }
#endif

inline void save(env &e) { e.fpscr = status(); }
inline void load(const env &e) { set_status(e.fpscr); }
// Nor flush to zero, default NaN, half precision, vector length or stride.
inline void load_default(bool traps) { set_status(defaults(status(), traps) & ~0x7370000u); }

}
