// SPDX-License-Identifier: MIT
// The special functions' groups (erf, gamma, bessel): a row of one
// argument or of an order and an argument, and each row of a table through
// the judge. A group's table has a section for each function (SECTION).
#pragma once
#include "rows.hpp"

namespace special {

using row = rows::one;
using row2 = rows::two;	// x the order, y the argument

// Each row of a function of one argument, held within 1 ulp even where
// glibc's own error is more (as next to the Bessel functions' zeros).
template <class T, unsigned n> void each(const char *fn, T (*f)(T), const row (&rows)[n])
{
	for (unsigned i = 0; i < n; i += judge::every) {
		judge::want w = rows[i].w;
		w.bound = w.bound > 1 ? 1 : w.bound;
		judge::err() = 0;
		judge::result(fn, f(static_cast<T>(rows[i].x)), w, rows[i].x);
	}
}

// Each row of a function of an order and an argument: Jn and Yn, by
// recurrence next to their zeros, within glibc's own error there.
template <class T, unsigned n> void each(const char *fn, T (*f)(int, T), const row2 (&rows)[n])
{
	for (unsigned i = 0; i < n; i += judge::every) {
		judge::err() = 0;
		const row2 &r = rows[i];
		judge::result(fn, f(static_cast<int>(r.x), static_cast<T>(r.y)), r.w, r.x, r.y, 2);
	}
}

}
