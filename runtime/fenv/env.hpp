// SPDX-License-Identifier: MIT
// What <fenv.h>'s functions share, over the family's fenv.hpp: glibc's
// values and fenv_t, and the unit's control and status registers.
#pragma once
#include "fenv.hpp"

namespace __console::fenv {

// Each exception of f, raised as the operation that raises it would,
// in glibc's order: invalid, divide by zero, overflow, underflow, inexact.
inline void operations(int f)
{
	volatile double zero = 0, one = 1, big = 0x1p1023, tiny = 0x1p-1022, three = 3, r;
	if (f & invalid)
		r = zero / zero;
	if (f & divbyzero)
		r = one / zero;
	if (f & overflow)
		r = big * big;
	if (f & underflow)
		r = tiny * tiny;
	if (f & inexact)
		r = one / three;
	(void)r;
}

// feraiseexcept's work, where there is a unit.
inline void raise_all(int f)
{
	f &= all;
	if constexpr (by_operations)
		operations(f);
	else
		raise(f);
}

// fesetenv's, glibc's own pointers too: 0, or where glibc reads the
// enables back, those the unit dropped (as the control register has them).
inline int set(const env *e)
{
	if (e == dfl())
		load_default(false);
	else if (e == nomask())
		load_default(true);
	else
		load(*e);
#ifdef CONSOLE_FENV_CHECKED
	word asked = e == dfl() ? 0 : e == nomask() ? trap_bits(all) : control_of(*e) & trap_bits(all);
	return static_cast<int>(asked & ~control());
#else
	return 0;
#endif
}

}
