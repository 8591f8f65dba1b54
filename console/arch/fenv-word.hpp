// SPDX-License-Identifier: MIT
// The floating-point environment where the unit keeps it in a status and a
// control register (one and the same on most): the family's fenv.hpp names
// glibc's values and the registers' fields, and includes this for the rest.
// It gives status(), set_status(), control(), set_control(); flag_bits()
// and flags_of(), the flags' field; cause_bits(), what is cleared with a
// flag; trap_bits() and traps_of(), the enables'; round_mask, round_bits()
// and round_of(), the mode's.
#pragma once

namespace __console::fenv {

// The flags raised.
inline int raised() { return flags_of(status()) & all; }

// The flags of clear dropped and those of set raised, without a trap.
inline void change(int clear, int set)
{
	word s = status();
	set_status((s & ~(flag_bits(clear) | cause_bits(clear))) | flag_bits(set));
}

// The flags of f raised by their bits, where the family has no way of its own.
#ifndef CONSOLE_FENV_RAISE
inline void raise(int f) { change(0, f); }
#endif

inline int round() { return round_of(control()); }
inline void set_round(int r) { set_control((control() & ~round_mask) | round_bits(r)); }

// The exceptions whose traps are enabled.
inline int traps() { return traps_of(control()) & all; }
// Only those of t enabled; whether the unit took them, where glibc asks
// the unit (CONSOLE_FENV_CHECKED), else true.
inline bool set_traps(int t)
{
	word c = (control() & ~trap_bits(all)) | trap_bits(t);
	set_control(c);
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
	w &= ~(round_mask | trap_bits(all) | flag_bits(all) | cause_bits(all));
	return w | round_bits(nearest) | (traps ? trap_bits(all) : 0);
}

}
