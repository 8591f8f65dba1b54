// SPDX-License-Identifier: MIT
// The floating-point environment where the unit keeps it in a status and a
// control register, one and the same where the family defines
// CONSOLE_FENV_ONE_REGISTER. The family's fenv.hpp names glibc's values,
// except_t and word; status() and set_status() (and control(),
// set_control()); its fields as shifts of glibc's values (left, right where
// negative, none where it has no such field): flag_shift, cause_shift (what
// is cleared with a flag) and trap_shift, with round_mask and round_shift;
// dfl_clear, what else the default environment clears; and by_operations.
// Then it includes this for the rest, of which it may keep its own:
// CONSOLE_FENV_FIELDS the fields' functions, CONSOLE_FENV_RAISE raise(),
// CONSOLE_FENV_UNIT unit(), CONSOLE_FENV_ENV env and its calls,
// CONSOLE_FENV_OBJECTS dfl() and nomask(). CONSOLE_FENV_RAISE_CAUSES raises
// the causes with the flags, CONSOLE_FENV_BAD_ROUND makes fesetround's
// failure the mode itself, CONSOLE_FENV_CHECKED has feenableexcept read the
// enables back.
#pragma once
#include "fenv-field.hpp"

namespace __console::fenv {

#ifndef CONSOLE_FENV_FIELDS
constexpr word shifted(int f, int n)
{
	word w = static_cast<word>(static_cast<unsigned>(f & all));
	return n == none ? 0 : n >= 0 ? w << n : w >> -n;
}
constexpr int unshifted(word w, int n)
{
	return n == none ? 0 : static_cast<int>(n >= 0 ? w >> n : w << -n) & all;
}
constexpr word flag_bits(int f) { return shifted(f, flag_shift); }
constexpr int flags_of(word w) { return unshifted(w, flag_shift); }
constexpr word cause_bits(int f) { return shifted(f, cause_shift); }
constexpr word trap_bits(int t) { return shifted(t, trap_shift); }
constexpr int traps_of(word w) { return unshifted(w, trap_shift); }
#endif

#ifdef CONSOLE_FENV_ONE_REGISTER
inline word control() { return status(); }
inline void set_control(word w) { set_status(w); }
#endif

#ifndef CONSOLE_FENV_ENV
// glibc's fenv_t: the register.
struct env {
	word w;
};
#endif

// The flags raised.
inline int raised() { return flags_of(status()) & all; }

// The flags of clear dropped and those of set raised, without a trap.
inline void change(int clear, int set)
{
	word s = status();
	set_status((s & ~(flag_bits(clear) | cause_bits(clear))) | flag_bits(set));
}

#ifndef CONSOLE_FENV_RAISE
// The flags of f raised by their bits, and their causes where the unit
// traps by them (CONSOLE_FENV_RAISE_CAUSES).
inline void raise(int f)
{
	change(0, f);
#ifdef CONSOLE_FENV_RAISE_CAUSES
	set_status(status() | cause_bits(f));
#endif
}
#endif

#ifndef CONSOLE_FENV_UNIT
// Whether there is a unit to keep the environment.
constexpr bool unit() { return true; }
#endif

constexpr word round_bits(int r) { return static_cast<word>(static_cast<unsigned>(r)) << round_shift; }
inline int round() { return static_cast<int>((control() & round_mask) >> round_shift); }
// r is one of the unit's modes.
inline bool valid(int r)
{
	word b = round_bits(r);
	return (b & ~round_mask) == 0 && r == static_cast<int>(b >> round_shift);
}
inline void set_round(int r) { set_control((control() & ~round_mask) | round_bits(r)); }
#ifdef CONSOLE_FENV_BAD_ROUND
inline int bad_round(int r) { return r; }
#else
inline int bad_round(int) { return 1; }
#endif

// The exceptions whose traps are enabled.
inline int traps() { return traps_of(control()) & all; }
// Only those of t enabled; whether the unit took them, where glibc asks.
inline bool set_traps(int t)
{
	set_control((control() & ~trap_bits(all)) | trap_bits(t));
#ifdef CONSOLE_FENV_CHECKED
	return traps() == t;
#else
	return true;
#endif
}

// A register's word as the default environment has it: round to nearest,
// no flag raised, and every trap disabled, or enabled where traps is.
inline word defaults(word w, bool traps)
{
	w &= ~(round_mask | trap_bits(all) | flag_bits(all) | cause_bits(all) | dfl_clear);
	return w | round_bits(nearest) | (traps ? trap_bits(all) : 0);
}

#ifndef CONSOLE_FENV_OBJECTS
inline const env *dfl() { return reinterpret_cast<const env *>(-1L); }
inline const env *nomask() { return reinterpret_cast<const env *>(-2L); }
#endif

#ifndef CONSOLE_FENV_ENV
// The control register's word of e.
inline word control_of(const env &e) { return e.w; }
inline void save(env &e) { e.w = status(); }
inline void load(const env &e) { set_status(e.w); }
inline void load_default(bool traps) { set_status(defaults(status(), traps)); }
#endif

}
