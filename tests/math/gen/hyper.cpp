// SPDX-License-Identifier: MIT
// The hyperbolic functions' rows, each function's in a block of its own
// (#ifdef ROWS_name), as trig's.
#include "gen.hpp"
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using list = std::vector<double>;

void add(list &v, const list &w) { v.insert(v.end(), w.begin(), w.end()); }

// The edges, of float too, then a spread.
list common(unsigned seed, double lo, double hi)
{
	list v = gen::edges();
	add(v, {0x1p-149, -0x1p-149, 0x1p-126, 0x1.fffffep127, -0x1.fffffep127});
	add(v, gen::spread(seed, 24, 0x1p-40, 0x1p-10, true));
	add(v, gen::spread(seed + 1, 250, 0x1p-10, hi, true));
	add(v, gen::spread(seed + 2, 24, lo, 0x1p-10, true));
	return v;
}

// Where the results overflow, in double and in float, and around 1/2 and
// 1, where the methods change.
list growth()
{
	list v = common(30, 0x1p-30, 0x1p10);
	add(v, gen::spread(35, 60, 0x1p-2, 2, true));
	for (double x : {0x1.633ce8fb9f87dp+9, 0x1.633ce8fb9f87ep+9, 0x1.62e42fefa39efp+9, 710.0, 711.0, 89.41598, 89.41599, 89.0,
			88.72283, 88.72284, 0.5, 0x1.fffffffffffffp-2, 1.0, 0x1.fffffffffffffp-1, 22.0, 21.9, 19.1, 36.8, 0x1p-26, 0x1p-28})
		add(v, {x, -x});
	return v;
}

list areas()
{
	list v = common(40, 0x1p-30, 0x1p60);
	for (double d : {0x1p-52, 0x1p-40, 0x1p-20, 0x1p-8, 0.5, 3.0})
		add(v, {1 + d, 1 - d / 4, -(1 + d), 0x1p28 * (1 + d), 0x1p600 * d});
	add(v, {0x1p28, 0x1p1023, 1e300});
	return v;
}

void block(const char *name) { std::printf("#ifdef ROWS_%s\n", name); }
void end() { std::printf("#endif\n"); }

void one(const char *name, gen::mfn1 f, double (*g)(double), float (*h)(float), const list &xs)
{
	block(name);
	for (double x : xs)
		gen::row(f, g, x);
	end();
	std::printf("#ifdef ROWS_%sf\n", name);
	for (double x : xs)
		gen::row(f, h, static_cast<float>(x));
	end();
}

void make()
{
	list g = growth(), a = areas();
	one("sinh", mpfr_sinh, ::sinh, sinhf, g);
	one("cosh", mpfr_cosh, ::cosh, coshf, g);
	one("tanh", mpfr_tanh, ::tanh, tanhf, g);
	one("asinh", mpfr_asinh, ::asinh, asinhf, a);
	one("acosh", mpfr_acosh, ::acosh, acoshf, a);
	one("atanh", mpfr_atanh, ::atanh, atanhf, a);
}

gen::group g("hyper", make);

}
