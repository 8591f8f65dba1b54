// SPDX-License-Identifier: MIT
// For the special functions' tables: where their zeros are.
#pragma once
#include "gen.hpp"

namespace gen {

// The double (or float) next below a zero of f in (a, b), by halving.
inline double zero(mfn1 f, double a, double b, bool fl)
{
	mpfr_t x, v;
	mpfr_inits2(256, x, v, (mpfr_ptr)nullptr);
	auto sign = [&](double t) {
		mpfr_set_d(x, t, MPFR_RNDN);
		f(v, x, MPFR_RNDN);
		return mpfr_sgn(v);
	};
	int sa = sign(a);
	for (int i = 0; i < 200; ++i) {
		double m = fl ? static_cast<float>(a + (b - a) / 2) : a + (b - a) / 2;
		if (m <= a || m >= b)
			break;
		(sign(m) == sa ? a : b) = m;
	}
	mpfr_clears(x, v, (mpfr_ptr)nullptr);
	return a;
}

}
