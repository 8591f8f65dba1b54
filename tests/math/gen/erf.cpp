// SPDX-License-Identifier: MIT
// erf and erfc in double and float, one section each (SECTION 1..4).
#include "gen.hpp"
#include <cmath>
#include <cstdio>

namespace {

std::vector<double> inputs(bool fl)
{
	std::vector<double> v = gen::edges();
	for (double x : gen::spread(7, 240, 0x1p-30, fl ? 12 : 30, true))
		v.push_back(x);
	// Where erf nears 1 and erfc leaves the normal range, then underflows.
	for (double x : gen::spread(8, 40, 0.4, 6, true))
		v.push_back(x);
	double lo = fl ? 9 : 26, hi = fl ? 10.1 : 27.3;
	for (int i = 0; i <= 24; ++i)
		v.push_back(lo + (hi - lo) * i / 24);
	for (double x : {1e-300, 0x1p-1060, 1e-20, 0.84375, 1.0 - 0x1p-30, 1.25, 2.857, 4.0, 5.9, 6.0, 6.01})
		v.push_back(x), v.push_back(-x);
	return v;
}

void make()
{
	std::printf("// SPDX-License-Identifier: MIT\n// Made by tests/math/gen: gen erf\n");
	std::printf("#if SECTION == 1\n");
	for (double x : inputs(false))
		gen::row(mpfr_erf, ::erf, x);
	std::printf("#elif SECTION == 2\n");
	for (double x : inputs(true))
		gen::row(mpfr_erf, ::erff, static_cast<float>(x));
	std::printf("#elif SECTION == 3\n");
	for (double x : inputs(false))
		gen::row(mpfr_erfc, ::erfc, x);
	std::printf("#elif SECTION == 4\n");
	for (double x : inputs(true))
		gen::row(mpfr_erfc, ::erfcf, static_cast<float>(x));
	std::printf("#endif\n");
}

gen::group g("erf", make);

}
