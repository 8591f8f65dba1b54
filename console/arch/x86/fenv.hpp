// SPDX-License-Identifier: MIT
// The floating-point environment on x86: the x87 unit's control and status
// words and SSE's MXCSR, kept alike as glibc keeps them (on i386 too, where
// glibc's fenv_t has no room for MXCSR and its state follows the x87's).
#pragma once

// glibc has feenableexcept, fedisableexcept and fegetexcept here.
#define CONSOLE_FENV_TRAPS 1

namespace __console::fenv {

enum : int { invalid = 0x01, divbyzero = 0x04, overflow = 0x08, underflow = 0x10, inexact = 0x20 };
enum : int { all = 0x3d };
enum : int { nearest = 0, downward = 0x400, upward = 0x800, towardzero = 0xc00 };
using except_t = unsigned short;

// glibc's fenv_t: fnstenv's 28 bytes, and MXCSR on x86_64.
struct env {
	unsigned short cw, r0, sw, r1, tags, r2;
	unsigned eip;
	unsigned short cs, op;
	unsigned data;
	unsigned short ds, r3;
#ifdef __x86_64__
	unsigned mxcsr;
#endif
};

// The environments that are glibc's pointers of their own.
inline const env *dfl() { return reinterpret_cast<const env *>(-1L); }
inline const env *nomask() { return reinterpret_cast<const env *>(-2L); }

// Whether there is a unit to keep the environment: always here.
constexpr bool unit() { return true; }
// Whether glibc raises an exception by an operation that raises it (and
// FE_INEXACT with FE_OVERFLOW or FE_UNDERFLOW): not here, by its bit.
constexpr bool by_operations = false;
// fesetround's failure for a mode r that is none of these.
inline int bad_round(int) { return 1; }

inline void x87_save(env &e) { __asm__ volatile("fnstenv %0" : "=m"(e)); }
inline void x87_load(const env &e) { __asm__ volatile("fldenv %0" : : "m"(e)); }
inline unsigned mxcsr()
{
	unsigned m;
	__asm__ volatile("stmxcsr %0" : "=m"(m));
	return m;
}
inline void set_mxcsr(unsigned m) { __asm__ volatile("ldmxcsr %0" : : "m"(m)); }

// The flags raised, of both units.
inline int raised()
{
	unsigned short sw;
	__asm__ volatile("fnstsw %0" : "=am"(sw));
	return static_cast<int>((sw | mxcsr()) & all);
}

// The flags of clear dropped and those of set raised, without a trap.
inline void change(int clear, int set)
{
	env e;
	x87_save(e);
	e.sw = static_cast<unsigned short>((e.sw & ~clear) | set);
	x87_load(e);
	set_mxcsr((mxcsr() & ~static_cast<unsigned>(clear)) | static_cast<unsigned>(set));
}

// The flags of f raised, and their trap taken where it is enabled.
inline void raise(int f)
{
	env e;
	x87_save(e);
	e.sw = static_cast<unsigned short>(e.sw | f);
	x87_load(e);
	__asm__ volatile("fwait");
}

inline unsigned short cw()
{
	unsigned short c;
	__asm__ volatile("fnstcw %0" : "=m"(c));
	return c;
}
inline void set_cw(unsigned short c) { __asm__ volatile("fldcw %0" : : "m"(c)); }

inline int round() { return cw() & towardzero; }
// r is one of the four modes.
inline bool valid(int r) { return (r & ~towardzero) == 0; }
inline void set_round(int r)
{
	set_cw(static_cast<unsigned short>((cw() & ~towardzero) | r));
	set_mxcsr((mxcsr() & ~0x6000u) | static_cast<unsigned>(r) << 3);
}

// The exceptions whose traps are enabled (their masks clear).
inline int traps() { return ~cw() & all; }
// Only those of t enabled; whether the unit took them.
inline bool set_traps(int t)
{
	set_cw(static_cast<unsigned short>((cw() | all) & ~t));
	set_mxcsr((mxcsr() | all << 7) & ~(static_cast<unsigned>(t) << 7));
	return true;
}

// fnstenv masks every exception: the environment put back as it was.
inline void save(env &e)
{
	x87_save(e);
	x87_load(e);
#ifdef __x86_64__
	e.mxcsr = mxcsr();
#endif
}

// The control word's modes and the flags of e, as glibc takes them: the
// register tags stay the unit's own. SSE follows on i386.
inline void load(const env &e)
{
	env t;
	x87_save(t);
	constexpr unsigned short modes = 0x3f | 0xc00 | 0x300;
	t.cw = static_cast<unsigned short>((t.cw & ~modes) | (e.cw & modes));
	t.sw = static_cast<unsigned short>((t.sw & ~all) | (e.sw & all));
	t.eip = e.eip;
	t.cs = e.cs;
	t.op = e.op;
	t.data = e.data;
	t.ds = e.ds;
	x87_load(t);
#ifdef __x86_64__
	set_mxcsr(e.mxcsr);
#else
	unsigned m = mxcsr() & ~(0x6000u | all | all << 7);
	set_mxcsr(m | (e.cw & 0xc00u) << 3 | (e.sw & all) | (e.cw & all) << 7);
#endif
}

// FE_DFL_ENV, or with every trap enabled FE_NOMASK_ENV: round to nearest,
// no flag raised, precision as it was.
inline void load_default(bool traps)
{
	env t;
	x87_save(t);
	t.cw = static_cast<unsigned short>((t.cw | all) & ~towardzero);
	if (traps)
		t.cw = static_cast<unsigned short>(t.cw & ~all);
	t.sw = static_cast<unsigned short>(t.sw & ~all);
	t.eip = t.data = 0;
	t.cs = t.op = t.ds = 0;
	x87_load(t);
	unsigned m = (mxcsr() & ~(all | 0x6000u | 0x8040u)) | all << 7;
	if (traps)
		m &= ~(static_cast<unsigned>(all) << 7);
	set_mxcsr(m);
}

}
