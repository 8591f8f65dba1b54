// SPDX-License-Identifier: MIT
// The floating-point environment on 32-bit ARM: VFP's FPSCR, flags in its
// low bits, trap enables eight bits up, rounding mode at bit 22. As glibc,
// a soft-float build keeps it where the kernel's HWCAP_VFP says there is a
// VFP unit (its arithmetic raises none of the flags), and elsewhere fails
// each call but where there is nothing to do.
#pragma once
#include "../fenv-field.hpp"

// glibc has feenableexcept, fedisableexcept and fegetexcept here, and reads
// the enables back, refusing what the unit dropped.
#define CONSOLE_FENV_TRAPS 1
#define CONSOLE_FENV_CHECKED 1
#define CONSOLE_FENV_ONE_REGISTER 1

#ifdef __SOFTFP__
#define CONSOLE_FENV_UNIT 1
#define CONSOLE_FENV_RAISE 1
extern "C" bool __console_auxval(unsigned long type, unsigned long *v);
#endif

namespace __console::fenv {

enum : int { invalid = 1, divbyzero = 2, overflow = 4, underflow = 8, inexact = 16, all = 31 };
enum : int { nearest = 0, upward = 0x400000, downward = 0x800000, towardzero = 0xc00000 };
using except_t = unsigned;
using word = unsigned;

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

constexpr int flag_shift = 0, cause_shift = none, trap_shift = 8;
// And no flush to zero, default NaN, half precision, vector length or stride.
constexpr word round_mask = towardzero, round_shift = 0, dfl_clear = 0x7370000;

#ifdef __SOFTFP__
// Soft float raises nothing by an operation.
constexpr bool by_operations = false;
inline bool unit()
{
	unsigned long hwcap = 0;
	return __console_auxval(16, &hwcap) && (hwcap & 64);	// AT_HWCAP, HWCAP_VFP
}
#else
constexpr bool by_operations = true;
#endif

}

#include "../fenv-word.hpp"

#ifdef __SOFTFP__
namespace __console::fenv {

// As an operation would: FE_INEXACT with overflow and underflow.
inline void raise(int f) { change(0, f & (overflow | underflow) ? f | inexact : f); }

}
#endif
