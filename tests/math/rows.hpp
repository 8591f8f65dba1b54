// SPDX-License-Identifier: MIT
// Rows of one argument or two, for functions in double or float (a float
// row's arguments are floats, kept as doubles), each through the judge.
#pragma once
#include "judge.hpp"

namespace rows {

struct one {
	double x;
	judge::want w;
};

struct two {
	double x, y;
	judge::want w;
};

template <class T, unsigned n> void run(const char *fn, T (*f)(T), const one (&rs)[n])
{
	for (unsigned i = 0; i < n; i += judge::every) {
		judge::err() = 0;
		T r = f(static_cast<T>(rs[i].x));
		judge::result(fn, r, rs[i].w, rs[i].x);
	}
}

template <class T, unsigned n> void run(const char *fn, T (*f)(T, T), const two (&rs)[n])
{
	for (unsigned i = 0; i < n; i += judge::every) {
		judge::err() = 0;
		T r = f(static_cast<T>(rs[i].x), static_cast<T>(rs[i].y));
		judge::result(fn, r, rs[i].w, rs[i].x, rs[i].y, 2);
	}
}

}
