// SPDX-License-Identifier: MIT
// Rows of one argument or two, and the loops that run a function over them.
#pragma once
#include "judge.hpp"

namespace rows {

struct one {
	double x;
	judge::want w;
};

struct two {
	double y, x;
	judge::want w;
};

template <class T, unsigned N> void run(const char *name, T (*f)(T), const one (&rows)[N])
{
	for (unsigned i = 0; i < N; i += judge::every) {
		judge::err() = 0;
		judge::result(name, f(static_cast<T>(rows[i].x)), rows[i].w, rows[i].x);
	}
}

template <class T, unsigned N> void run(const char *name, T (*f)(T, T), const two (&rows)[N])
{
	for (unsigned i = 0; i < N; i += judge::every) {
		judge::err() = 0;
		T y = static_cast<T>(rows[i].y), x = static_cast<T>(rows[i].x);
		judge::result(name, f(y, x), rows[i].w, rows[i].y, rows[i].x, 2);
	}
}

}
